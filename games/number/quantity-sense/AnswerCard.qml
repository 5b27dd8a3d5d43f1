import QtQuick
import Kit

// A button that gives an answer: an outlined card, on which its children draw.
Tappable {
    id: root

    property color colour: Theme.card

    Card {
        anchors.fill: parent
        color: root.pressed ? Qt.darker(root.colour, 1.12) : root.colour
        border.width: root.activeFocus ? 6 : 3
        border.color: Theme.accent
    }
}
