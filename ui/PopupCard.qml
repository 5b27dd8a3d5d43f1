import QtQuick
import Kit

// The view of a Popup: a card in the middle of the canvas that eases in. Its children stand in a column.
// Assistive tools are offered it as a dialog, or as an alert, named by the words that it shows; the keyboard
// focus moves into it as it opens and goes back as it closes.
Floating {
    id: root

    default property alias content: column.data
    // The button that Escape taps.
    property string cancel

    // The words of every Caption in it that speaks for itself, in the order of its column. A control's own
    // Caption is silent.
    function wordsIn(item) {
        let words = [];
        for (let index = 0; index < item.children.length; ++index) {
            const child = item.children[index];
            if (child.visible)
                words.push(child.silent === false ? child.Accessible.name : wordsIn(child));
        }
        return words.filter(word => word !== "").join(" ");
    }

    anchors.centerIn: parent
    width: 820
    height: column.height + 2 * column.y
    onVisibleChanged: {
        if (visible)
            easeIn.restart();
        else
            KeyboardFocus.leave();
    }
    onEnabledChanged: if (enabled) KeyboardFocus.enter(root)
    Component.onCompleted: if (enabled && visible) KeyboardFocus.enter(root)

    Accessible.role: object.alert ? Accessible.AlertMessage : Accessible.Dialog
    Accessible.name: wordsIn(column)
    Accessible.focusable: true
    Accessible.ignored: !object.exposed

    data: [
        Card { anchors.fill: parent; radius: 36; border.width: 0 },
        Column {
            id: column
            x: 48
            y: 44
            width: root.width - 2 * x
            spacing: 28
        },
        ParallelAnimation {
            id: easeIn
            NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 140 }
            NumberAnimation { target: root; property: "scale"; from: 0.9; to: 1; duration: 200; easing.type: Easing.OutCubic }
        }
    ]
}
