import QtQuick
import Kit

// An item of a Board that looks like a key, with its text.
BoardCell {
    id: root

    property color colour: Theme.accentTint
    property int size: 54

    Card {
        anchors.fill: parent
        radius: 20
        color: root.pressed ? Qt.darker(root.colour, 1.2) : root.colour
        border.width: root.activeFocus ? 5 : 2
        border.color: root.activeFocus ? Theme.ink : Qt.darker(root.colour, 1.2)
    }

    Caption {
        anchors.fill: parent
        anchors.margins: 8
        text: root.label
        size: root.size
        color: Theme.inkOn(root.colour)
        wrapMode: Text.NoWrap
        bold: true
        silent: true
    }
}
