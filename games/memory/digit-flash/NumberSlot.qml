import QtQuick
import Kit

// An answer slot. It shows its place in the answer, and an invitation until it has been opened.
Tappable {
    id: root

    required property int place
    readonly property bool isOpened: object.look.opened ?? false
    readonly property string invitation: Words.say("Number", "Sayı", "数字")

    name: "choice" + place
    width: 320
    height: 170
    label: object.text || invitation + " " + place

    Card {
        anchors.fill: parent
        color: root.pressed || root.object.text !== "" ? Theme.accentTint : Theme.card
        border.width: root.activeFocus ? 6 : 3
        border.color: Theme.accent
    }
    Caption { x: 12; y: 8; width: 40; height: 40; text: root.place + "."; size: Theme.smallText; color: Theme.faintInk; silent: true }
    Caption {
        anchors { fill: parent; margins: 16; topMargin: 30; bottomMargin: 24 }
        text: root.isOpened ? root.object.text : root.invitation
        size: root.isOpened ? 84 : Theme.largeText
        color: root.isOpened ? Theme.ink : Theme.accent
        wrapMode: Text.NoWrap
        bold: true
        silent: true
    }
}
