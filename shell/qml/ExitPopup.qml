import QtQuick
import Kit

PopupCard {
    name: "popUpExitGame"

    Caption {
        width: parent.width
        height: 110
        size: Theme.largeText
        bold: true
        text: Words.say("Leave this game?", "Oyundan çıkmak istiyor musun?", "要退出游戏吗？")
    }
    ButtonRow {
        PushButton { name: "btnCancel"; word: Words.cancel; quiet: true }
        PushButton { name: "btnExitGame"; word: Words.exit }
    }
}
