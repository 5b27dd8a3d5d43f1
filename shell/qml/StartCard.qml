import QtQuick
import Kit

// A menu's one button, on a card with a drawing and a line of text.
Card {
    id: root

    property alias name: button.name
    property string picture
    property string text

    anchors.centerIn: parent
    width: 720
    height: 560
    radius: 36
    visible: button.object.shown

    Drawing { y: 40; width: parent.width; height: 260; picture: root.picture }
    Caption { x: 40; y: 310; width: parent.width - 80; height: 100; text: root.text }
    PushButton { id: button; anchors.horizontalCenter: parent.horizontalCenter; y: 426; width: 380 }
}
