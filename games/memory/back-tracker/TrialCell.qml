import QtQuick
import Kit

// A cell of the board. The red square is gone before the next trial, so that the same place twice is seen twice.
View {
    id: root

    required property int index
    // Seconds between two trials.
    required property real interval

    name: "trials" + index
    width: 172
    height: 172

    Connections {
        target: root.object
        function onPlayed() { flash.restart(); }
    }
    Timer { id: flash; interval: Math.min(1200, 600 * root.interval) }

    Card { anchors.fill: parent; radius: 18; border.width: 3 }
    Rectangle { anchors.fill: parent; anchors.margins: 14; radius: 8; color: Theme.hues.red; visible: flash.running }
}
