import QtQuick
import Kit

// The view of an Input. Enter moves on to the next field, or taps the button named by `submits`.
View {
    id: root

    // Its placeholder and accessible name, unless the object has a placeholder.
    property string word
    property bool secret: false
    property string submits
    property int hints: Qt.ImhNone
    readonly property string label: object.placeholder || word
    readonly property string text: field.displayText

    function focusField() { field.forceActiveFocus(); }

    width: 560
    height: Theme.controlHeight
    onActiveFocusChanged: if (activeFocus) focusField()

    // Qt gives a password field no accessible name, so this item speaks for it, with the masked text.
    Accessible.role: Accessible.EditableText
    Accessible.name: label
    Accessible.focused: field.activeFocus
    Accessible.ignored: !secret || !object.exposed

    Card {
        anchors.fill: parent
        radius: 18
        border.width: field.activeFocus ? 4 : 2
        border.color: field.activeFocus ? Theme.accent : Theme.faintInk
    }

    Caption {
        anchors.fill: parent
        leftPadding: Theme.gap + 6
        visible: field.text === "" && field.preeditText === ""
        text: root.label
        color: Theme.faintInk
        font.family: field.font.family
        horizontalAlignment: Text.AlignLeft
        silent: true
    }

    TextInput {
        id: field
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        clip: true
        text: root.object.text
        color: Theme.ink
        selectionColor: Theme.accent
        selectByMouse: true
        font.family: root.object.chineseFont ? Theme.chineseFont : Theme.font
        font.pixelSize: Theme.text
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.secret ? TextInput.Password : TextInput.Normal
        passwordMaskDelay: 0
        inputMethodHints: root.hints | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        activeFocusOnTab: true
        onTextChanged: root.object.edit(text)
        onAccepted: {
            if (root.submits === "")
                KeyboardFocus.moveOn(field);
            else
                Stage.find(root.submits).tap();
        }

        // A steady cursor, so that a waiting form is not redrawn.
        cursorDelegate: Rectangle { width: 3; color: Theme.accent; visible: parent.activeFocus }

        Accessible.role: Accessible.EditableText
        Accessible.name: root.label
        Accessible.passwordEdit: root.secret
        Accessible.ignored: root.secret || !root.object.exposed
    }
}
