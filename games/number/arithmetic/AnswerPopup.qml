import QtQuick
import Kit

// The keypad. It stands at the right, so that the grid and the instruction stay in sight.
PopupCard {
    name: "popupInputText"
    anchors.horizontalCenterOffset: 566
    anchors.verticalCenterOffset: 90
    width: 436

    Column {
        x: -8
        width: 356
        spacing: 14

        Label { name: "txtTitleInput"; width: parent.width; height: 50; bold: true }
        Card {
            width: parent.width
            height: 92
            border.color: Theme.faintInk

            Label {
                name: "txtInput"
                anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                text: object.text || object.placeholder
                size: object.text === "" ? Theme.text : 56
                color: object.text === "" ? Theme.faintInk : Theme.ink
                bold: object.text !== ""
                wrapMode: Text.NoWrap
                Accessible.name: text
            }
        }
        Board {
            name: "keys"
            width: parent.width
            height: 334
            delegate: BoardKey {}

            PushButton { name: "btnclear"; anchors { right: parent.right; bottom: parent.bottom } width: 112; height: 76; size: 24; word: Words.clear; quiet: true }
        }
        ButtonRow {
            spacing: 10

            PushButton { name: "btnClosePopupInput"; width: 160; size: 30; word: Words.close; quiet: true }
            PushButton { name: "btnSubmitInput"; width: 186; size: 30 }
        }
    }
}
