import QtQuick
import Kit
import "../../cycle"

GameFrame {
    bar: MainButton { name: "btnstart" }

    Card {
        id: field

        // The places that numbers are drawn from lie around this point, and are spread to fill the field.
        readonly property point middle: Qt.point(178, -128)
        readonly property real spread: 1.4

        anchors.fill: parent
        visible: !answerPanel.visible

        Label {
            name: "txtNumber"
            x: (field.width - width) / 2 + (object.position.x - field.middle.x) * field.spread
            y: (field.height - height) / 2 - (object.position.y - field.middle.y) * field.spread
            width: 370
            height: 168
            size: 120
            bold: true
            color: Theme.accent
            wrapMode: Text.NoWrap
        }
    }

    View {
        id: answerPanel
        name: "popUpChoice"
        anchors.fill: parent

        Column {
            anchors.centerIn: parent
            spacing: Theme.gap

            View {
                name: "popUpchoice1"
                width: 1008
                height: 170

                ButtonRow {
                    NumberSlot { place: 1 }
                    NumberSlot { place: 2 }
                    NumberSlot { place: 3 }
                }
            }
            View {
                name: "popUpchoice2"
                width: 1008
                height: 170

                Row {
                    spacing: Theme.gap
                    NumberSlot { place: 4 }
                    NumberSlot { place: 5 }
                    NumberSlot { place: 6 }
                }
            }
            View {
                name: "popUpchoice3"
                width: 1008
                height: 170

                NumberSlot { place: 7 }
            }
        }
    }

    PopupCard {
        name: "popUpChoiceAnswer"
        Keypad {}
    }

    ResultPopup {}
    LevelPopup {}
    SessionPopup {}
}
