import QtQuick
import Kit

// The view of a Keypad, for the column of a popup.
Column {
    width: parent.width
    spacing: 28

    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 664
        height: 104
        border.color: Theme.faintInk

        Label {
            name: "txtnumber"
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            text: object.text || object.placeholder
            size: object.text === "" ? Theme.text : 64
            color: object.text === "" ? Theme.faintInk : Theme.ink
            bold: object.text !== ""
            wrapMode: Text.NoWrap
            elide: Text.ElideLeft
        }
    }
    Board { name: "keys"; width: parent.width; height: 236; delegate: BoardKey {} }
    ButtonRow {
        PushButton { name: "btnKeypadClear"; width: 320; word: Words.clear; quiet: true }
        PushButton { name: "btnKeypadDone"; width: 320; word: Words.done }
    }
}
