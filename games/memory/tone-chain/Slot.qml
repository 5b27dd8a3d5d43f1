import QtQuick
import Kit

// An answer slot: a question mark over its kind while it is empty, then the pick.
Tappable {
    id: root

    readonly property string value: object.look.value ?? ""
    readonly property var hue: Theme.hues[value.toLowerCase()]

    width: 280
    height: 220

    Card {
        id: card
        anchors.fill: parent
        color: root.hue ?? (root.pressed || root.value !== "" ? Theme.accentTint : Theme.card)
        border.width: root.activeFocus ? 6 : 3
        border.color: Theme.accent
    }
    Caption { y: 16; width: parent.width; height: 120; visible: root.value === ""; text: "?"; size: 88; bold: true; color: Theme.accent; silent: true }
    Caption {
        anchors { fill: parent; margins: 14; topMargin: root.value === "" ? 130 : 14 }
        text: root.label
        size: root.value === "" ? Theme.text : root.hue ? Theme.largeText : 110
        color: root.hue ? Theme.inkOn(card.color) : Theme.ink
        wrapMode: Text.NoWrap
        bold: true
        silent: true
    }
}
