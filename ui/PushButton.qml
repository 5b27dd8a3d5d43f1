import QtQuick
import Kit

// A button with a word: its object's text, or else `word`.
Tappable {
    id: root

    property string word
    // A quiet button is outlined, and leaves the accent to the main one.
    property bool quiet: false
    property int size: Theme.text

    width: 280
    height: Theme.controlHeight
    label: object.text || word

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: !root.object.interactable ? Theme.inert
             : root.quiet ? (root.pressed ? Theme.accentTint : Theme.card)
             : root.pressed ? Theme.accentPressed : Theme.accent
        border.width: root.activeFocus ? 5 : root.quiet && root.object.interactable ? 2 : 0
        border.color: root.activeFocus ? Theme.ink : Theme.accent
    }

    Caption {
        anchors.fill: parent
        anchors.margins: 6
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        text: root.label
        size: root.size
        bold: true
        silent: true
        wrapMode: Text.WordWrap
        font.family: root.object.chineseFont ? Theme.chineseFont : Theme.font
        color: !root.object.interactable ? Theme.faintInk : root.quiet ? Theme.accent : Theme.card
    }
}
