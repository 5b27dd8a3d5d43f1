import QtQuick
import Kit
import "../../games/cycle"

GameFrame {
    bar: MainButton { name: "btnStart" }

    Item {
        anchors.centerIn: parent
        width: height * 16 / 9
        height: parent.height

        View {
            name: "still"
            anchors.fill: parent

            Drawing { anchors.fill: parent; picture: "activities/calm-breath/lake" }
        }
        PictureView { name: "screen"; anchors.fill: parent }
    }

    PopupCard {

        name: "popUpOption"
        width: 1200

        Paragraph { name: "txtTitleOption"; size: 42; bold: true }
        Column {
            width: parent.width
            spacing: 16

            Repeater {
                model: 4

                ToggleRow {
                    required property int index

                    name: "txtOption" + (index + 1)
                    width: parent.width
                }
            }
        }
        ButtonRow { PushButton { name: "btnOptionChoice" } }
    }

    SessionPopup {
        data: Label { name: "txtLevelPopup"; x: 48; y: 36; width: 260; height: 60; bold: true; color: Theme.accent; horizontalAlignment: Text.AlignLeft }
    }
}
