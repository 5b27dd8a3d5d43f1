import QtQuick
import Kit

// An answer slot: a question mark over its kind while it is empty, then the pick.
Tappable {
    id: root

    // Which answer it holds, counted from 1: slots that are still empty look alike.
    required property int number
    readonly property string value: object.look.value ?? ""
    readonly property var hue: Theme.hues[value.toLowerCase()]

    label: Words.say("Answer %1: %2", "Cevap %1: %2", "答案%1：%2").arg(number).arg(object.text)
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
        text: root.object.text
        size: root.value === "" ? Theme.text : root.hue ? Theme.largeText : 110
        color: root.hue ? Theme.inkOn(card.color) : Theme.ink
        wrapMode: Text.NoWrap
        bold: true
        silent: true
    }
}
