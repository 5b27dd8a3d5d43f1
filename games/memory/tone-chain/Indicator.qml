import QtQuick
import Kit

// One group of the sequence. It lights up whenever one of its items sounds.
View {
    id: root

    required property int index
    property real glow: 0

    name: "sound" + (index + 1)
    width: 220
    height: 300

    Connections {
        target: root.object
        function onPlayed() { flash.restart(); }
    }

    SequentialAnimation {
        id: flash
        NumberAnimation { target: root; property: "glow"; to: 1; duration: 80 }
        PauseAnimation { duration: 700 }
        NumberAnimation { target: root; property: "glow"; to: 0; duration: 300 }
    }

    Card {
        width: 220
        height: 220
        radius: 110
        scale: 1 + 0.12 * root.glow
        color: Qt.tint(Theme.card, Qt.rgba(1, 0.82, 0.2, root.glow))

        Drawing { anchors.centerIn: parent; width: 130; height: 130; picture: "games/cycle/loudspeaker" }
    }
    Caption { y: 236; width: parent.width; height: 64; text: root.index + 1; size: Theme.largeText; bold: true; color: Theme.faintInk }
}
