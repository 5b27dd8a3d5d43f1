import QtQuick
import Kit

// The view of a Grid. Its items keep their proportions and are scaled as a whole to fill it. The delegate is a
// BoardCell, a BoardKey, or any view that sets its own place.
View {
    id: root

    property alias delegate: repeater.delegate
    property real maximumScale: 100
    // Scaled to its width alone, it may be taller than the board: see ScrollingBoard.
    property bool fitsHeight: true
    readonly property real zoom: content.width > 0 && content.height > 0
        ? Math.min(maximumScale, width / content.width, fitsHeight ? height / content.height : Infinity) : 1
    readonly property real contentHeight: content.height * zoom

    Item {
        id: content
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        width: root.object.size.width
        height: root.object.size.height
        scale: root.zoom
        rotation: -root.object.rotation

        Repeater { id: repeater; model: root.object.items }
    }
}
