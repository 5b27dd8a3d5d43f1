import QtQuick
import Kit

// The view of a Toggle: one option of a list. The item of a board sets `object` and its own place.
Tappable {
    id: root

    property string word

    width: 800
    height: Theme.controlHeight
    label: object.text || word
    Accessible.role: Accessible.RadioButton
    Accessible.checkable: true
    Accessible.checked: object.on
    // A switch device toggles a choice: that is a tap on it, like a press.
    Accessible.onToggleAction: object.tap()

    Card {
        anchors.fill: parent
        radius: 18
        color: root.object.on || root.pressed ? Theme.accentTint : Theme.card
        border.width: root.activeFocus ? 4 : 2
        border.color: root.object.on || root.activeFocus ? Theme.accent : Theme.line
    }

    Rectangle {
        id: ring
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        border.width: root.object.on ? 12 : 3
        border.color: root.object.on ? Theme.accent : Theme.faintInk
    }

    Caption {
        anchors { left: ring.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 4; leftMargin: 20; rightMargin: 16 }
        text: root.label
        size: 30
        font.family: root.object.chineseFont ? Theme.chineseFont : Theme.font
        horizontalAlignment: Text.AlignLeft
        silent: true
    }
}
