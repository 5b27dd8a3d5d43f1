import QtQuick
import Kit

// A menu's button: a drawing with its title under it.
BoardCell {
    id: root

    property int size: 56

    label: object.text || (object.look.title ?? "")

    Card {
        anchors.fill: parent
        radius: 32
        color: root.pressed ? Theme.accentTint : Theme.card
        border.width: root.activeFocus ? 5 : 2
        border.color: root.activeFocus ? Theme.accent : Theme.line
    }
    Drawing {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.07
        width: height
        height: root.height * 0.62
        picture: root.object.picture
    }
    Caption {
        anchors { fill: parent; margins: 12; topMargin: root.height * 0.7 }
        text: root.label
        size: root.size
        bold: true
        silent: true
    }
}
