import QtQuick
import Kit
import "../../cycle"

GameFrame {
    bar: [
        Card {
            width: 240
            height: parent.height

            Drawing { x: 22; y: 14; width: 56; height: 56; picture: "games/number/quantity-sense/eye" }
            Label { name: "txtTiming"; x: 84; width: 140; height: parent.height; size: 38; bold: true }
        },
        MainButton { id: start; name: "btnStart" },
        View {
            name: "panelButton"
            anchors.fill: parent

            ButtonRow {
                GroupButton { name: "btnChocieDot1" }
                GroupButton { name: "btnChocieDot2" }
            }
        }
    ]

    Drawing { anchors.centerIn: parent; width: 360; height: 360; visible: start.visible; picture: "shell/pictures/logos/quantity-sense" }

    View {
        name: "panelDotBig1"
        anchors.fill: parent

        SideField { number: 1; word: Words.say("Left", "Sol", "左边") }
        SideField { number: 2; word: Words.say("Right", "Sağ", "右边"); anchors.right: parent.right }
        View {
            name: "paneldot3"
            anchors.fill: parent

            Card { anchors.fill: parent }
            DotField { field: "showDot3" }
        }
    }

    View {
        name: "panelDotBig2"
        anchors.fill: parent

        Card {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: answers.top; bottomMargin: 14 }

            View { name: "PanelShowDotSpread"; anchors.fill: parent; DotField { field: "showDot4Spread" } }
            View { name: "PanelShowDotGrild"; anchors.fill: parent; DotField { field: "showDot4Grid" } }
        }
        View {
            id: answers

            readonly property real referenceWidth: object.look.numerals ? 150 : object.look.references === 3 ? 262 : 400

            name: "panelAnswer"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 278

            ButtonRow {
                height: parent.height
                spacing: 25

                Zone { name: "answer1" }
                Reference { name: "answer2"; field: "Answer"; width: answers.referenceWidth }
                Zone { name: "answer3"; after: 1 }
                Reference { name: "answer4"; field: "Answer1"; width: answers.referenceWidth }
                Zone { name: "answer5"; after: 2 }
                Reference { name: "answer6"; field: "Answer2"; width: answers.referenceWidth }
                Zone { name: "answer7" }
            }
        }
    }

    ResultPopup {}
    LevelPopup {}
    SessionPopup {}
}
