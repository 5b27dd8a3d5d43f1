import QtQuick
import Kit

// An answer button under a thumb, and above it the mark that tells for a moment how the response was judged.
Item {
    id: root

    required property string button
    required property string mark
    required property string letter
    required property string word

    width: 380
    height: parent.height

    View {
        id: verdict

        readonly property bool isRight: object.look.right ?? false

        name: root.mark
        width: parent.width
        height: 190
        visible: object.shown && showing.running

        Connections {
            target: verdict.object
            function onPlayed() { showing.restart(); }
        }
        Timer { id: showing; interval: 900 }

        Drawing { y: 10; width: parent.width; height: 110; picture: verdict.isRight ? "shell/pictures/right" : "shell/pictures/wrong" }
        Caption { y: 124; width: parent.width; height: 60; text: verdict.object.text; size: 40; bold: true; color: verdict.isRight ? Theme.good : Theme.bad }
    }

    Tappable {
        id: key
        name: root.button
        y: 206
        width: parent.width
        height: 300
        label: root.word + " (" + root.letter + ")"
        tapsOnPress: true

        Card {
            anchors.fill: parent
            radius: 36
            color: key.pressed ? Theme.accentPressed : Theme.accent
            border.width: key.activeFocus ? 6 : 0
            border.color: Theme.ink
        }
        Caption { y: 20; width: parent.width; height: 180; text: root.letter; size: 130; bold: true; color: Theme.card; silent: true }
        Caption { y: 196; width: parent.width; height: 70; text: root.word; size: Theme.largeText; bold: true; color: Theme.card; silent: true }
    }
}
