import QtQuick
import Kit
import "../../cycle"
import "../common"

GameFrame {
    id: root

    readonly property string okay: Words.say("OK", "Tamam", "好的")
    readonly property string skip: Words.say("Skip", "Atla", "跳过")

    bar: [
        SessionTime { name: "txtSessionTime" },
        MainButton { name: "btnStart" },
        PushButton { name: "btnSkip"; anchors.right: parent.right; word: root.skip; quiet: true }
    ]

    // While an answer is typed, the grid lies in front of the shade: the student works the answer out from it.
    Floating {
        id: grid
        name: "content"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 196
        z: answer.object.exposed ? answer.z : 0
        width: object.look.besideKeypad ? 660 : 1500
        height: 584

        Card {
            anchors.centerIn: parent
            width: grid.object.size.width * board.zoom + 20
            height: board.contentHeight + 20
            visible: answer.object.exposed
            color: Theme.ground
            border.width: 0
        }
        Board { id: board; name: "content"; anchors.fill: parent; maximumScale: 1.6; delegate: Square {} }
    }

    AnswerPopup { id: answer }

    PopupCard {
        id: outcome
        name: "popupEndType"

        Drawing { width: parent.width; height: 150; picture: outcome.object.look.timeUp ? "games/number/arithmetic/hourglass" : "shell/pictures/wrong" }
        Paragraph { name: "txtEndType"; size: Theme.largeText; bold: true }
        ButtonRow {
            PushButton { name: "btnSkipEndType"; word: root.skip; quiet: true }
            PushButton { name: "btnNextType"; word: root.okay }
        }
    }

    PopupCard {
        name: "popupBonus"
        width: 880

        Drawing { width: parent.width; height: 150; picture: "shell/pictures/right" }
        Paragraph { name: "txtTitleBonus" }
        Paragraph { name: "txtPonitBonus"; size: Theme.hugeText; bold: true; color: Theme.good }
        ButtonRow { PushButton { name: "btnDoneBonus"; word: root.okay } }
    }

    PopupCard {
        name: "popUpCongratulation"

        Drawing { width: parent.width; height: 200; picture: "games/cycle/trophy" }
        Paragraph { name: "txtTextCongratulation"; size: Theme.largeText; bold: true }
        ButtonRow { PushButton { name: "btnCongratulation"; word: Words.next } }
    }

    LevelPopup {}
    SessionPopup {}
}
