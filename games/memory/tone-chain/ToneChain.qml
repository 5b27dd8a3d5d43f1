import QtQuick
import Kit
import "../../cycle"

GameFrame {
    bar: MainButton { name: "btnstart" }

    View {
        name: "popUpSound"
        anchors.fill: parent

        Row {
            anchors.centerIn: parent
            spacing: 56

            Repeater {
                model: 5
                Indicator {}
            }
        }
    }

    View {
        name: "popUpChoice"
        anchors.fill: parent

        Column {
            anchors.centerIn: parent
            spacing: 36

            View {
                name: "popupPanel3"
                width: 1000
                height: 220

                ButtonRow {
                    spacing: 36
                    Slot { name: "choice1"; number: 1 }
                    Slot { name: "choice2"; number: 2 }
                    Slot { name: "choice3"; number: 3 }
                }
            }
            View {
                name: "popupPanel2"
                width: 1000
                height: 220

                ButtonRow {
                    spacing: 36
                    Slot { name: "choice4"; number: 4 }
                    Slot { name: "choice5"; number: 5 }
                }
            }
        }
    }

    PopupCard {
        name: "popUpChoiceAnswer"
        width: 1220

        Paragraph { name: "txtSelect"; size: Theme.largeText; bold: true }
        Board { name: "scrollNumber"; width: parent.width; height: 336; delegate: BoardKey { size: Theme.hugeText } }
        Board { name: "scrollAphabets"; width: parent.width; height: 336; delegate: BoardKey {} }
        Board {
            name: "scrollColor"
            width: parent.width
            height: 336
            delegate: BoardKey { size: 40; colour: Theme.hues[object.look.value.toLowerCase()] }
        }
    }

    PopupCard {
        name: "popUpInputNumber"
        Keypad {}
    }

    ResultPopup {}
    LevelPopup {}
    SessionPopup {}
}
