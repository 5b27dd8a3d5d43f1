import QtQuick
import Kit

// Chooses one of the two groups that share a field, and pictures its dots.
AnswerCard {
    id: root

    width: 380
    height: Theme.controlHeight

    Dot { x: 56 - width / 2; anchors.verticalCenter: parent.verticalCenter; look: root.object.look; diameter: 60 * root.object.scale }
    Caption {
        anchors { fill: parent; leftMargin: 96; rightMargin: 20 }
        text: root.label
        wrapMode: Text.NoWrap
        bold: true
        silent: true
    }
}
