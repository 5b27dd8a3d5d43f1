import QtQuick
import Kit

// A large button with its object's picture, and its text under that.
Tappable {
    id: root

    property int size: Theme.text

    Card {
        anchors.fill: parent
        color: !root.object.interactable ? Theme.inert : root.pressed ? Theme.accentTint : Theme.card
        border.width: root.activeFocus ? 5 : root.object.interactable ? 2 : 0
        border.color: root.activeFocus ? Theme.ink : Theme.accent
    }
    Drawing {
        anchors { fill: parent; margins: Theme.gap; bottomMargin: 92 }
        picture: root.object.picture
        opacity: root.object.interactable ? 1 : 0.4
    }
    Caption {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        height: 72
        text: root.label
        size: root.size
        bold: true
        silent: true
        color: root.object.interactable ? Theme.accent : Theme.faintInk
    }
}
