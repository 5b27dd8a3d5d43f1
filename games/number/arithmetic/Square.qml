import QtQuick
import Kit

// A square of the grid. One that is blank and takes no taps lies flat; a ring marks the one being answered.
BoardCell {
    id: root

    readonly property string ground: object.look.ground ?? "white"
    readonly property bool isLight: ground === "white" || ground === "yellow"
    readonly property bool isFlat: ground === "white" && object.text === "" && !(object.look.takesTaps ?? false)
    readonly property bool hasRing: activeFocus || (object.look.answered ?? false)
    readonly property color colour: isFlat ? Theme.inert
        : ({ white: Theme.card, blue: Theme.accent, red: Theme.bad, green: Theme.good, yellow: Theme.hues.yellow })[ground]

    label: Words.named(object.text, Words.place(object.look.row, object.look.column))

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: root.pressed ? Qt.darker(root.colour, 1.2) : root.colour
        border.width: root.hasRing ? 6 : root.isLight && !root.isFlat ? 2 : 0
        border.color: root.hasRing ? Theme.ink : Theme.faintInk
    }

    // White ink would vanish on a light ground, and red ink on a dark one.
    Caption {
        anchors.fill: parent
        anchors.margins: 8
        text: root.object.text
        size: 44
        minimumPixelSize: 12
        color: !root.isLight ? Theme.card : root.object.look.redInk ? Theme.bad : Theme.ink
        wrapMode: Text.NoWrap
        bold: true
        silent: true
    }
}
