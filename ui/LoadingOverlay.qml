import QtQuick
import Kit

// A spinner in the middle of the canvas, for a scene's `loading` blocker.
Floating {
    name: "imgLoading"
    anchors.centerIn: parent
    width: 180
    height: 180

    Card { anchors.fill: parent; radius: 36; border.width: 0 }
    Spinner { name: "imgLoading"; anchors.centerIn: parent }
}
