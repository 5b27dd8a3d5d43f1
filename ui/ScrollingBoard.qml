import QtQuick
import Kit

// A Board that fills its width and scrolls when its items need more height than it has.
Item {
    id: root

    property alias name: board.name
    property alias delegate: board.delegate
    property alias maximumScale: board.maximumScale
    readonly property alias zoom: board.zoom
    readonly property alias flickable: flickable

    Flickable {
        id: flickable
        anchors.fill: parent
        contentHeight: board.height
        clip: interactive
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        Board {
            id: board
            width: root.width
            height: Math.max(contentHeight, root.height)
            fitsHeight: false
        }
    }

    Rectangle {
        anchors.left: parent.right
        anchors.leftMargin: 10
        visible: flickable.interactive && board.visible
        y: flickable.visibleArea.yPosition * root.height
        width: 10
        height: flickable.visibleArea.heightRatio * root.height
        radius: 5
        color: Theme.faintInk
    }
}
