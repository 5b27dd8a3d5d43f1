import QtQuick
import Kit

MenuFrame {
    title: "Tesvin"

    StartCard {
        name: "btnStart"
        picture: "shell/pictures/categories/tesvins"
        text: Words.say("Your level is ready.", "Seviyen hazır.", "你的关卡已准备好。")
    }
    ExitPopup {}
}
