import QtQuick
import Kit
import "../../cycle"

GameFrame {
    bar: [
        MainButton { name: "btnstart" },
        PushButton { name: "btnReplay"; width: 200; size: 30; word: Words.replay; quiet: true }
    ]

    Page { anchors.fill: parent }

    LevelPopup {}
    PopupCard {
        id: tryAgain
        name: "popUpTryLv"
        width: 700

        Drawing { width: parent.width; height: 190; picture: tryAgain.object.look.same ? "games/cycle/again" : "games/cycle/star" }
        Paragraph { name: "txtTryLv"; size: object.markup ? 40 : 60; bold: true }
        ButtonRow { PushButton { name: "btnNextTryLv"; word: Words.next } }
    }
    SessionPopup {}
}
