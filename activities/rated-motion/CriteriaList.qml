import QtQuick
import Kit

// The view of a ContentPerformance.
ScrollingBoard {
    readonly property var grid: Stage.find(name)

    visible: grid.shown
    width: 620
    height: Math.min(grid.size.height, 480)

    delegate: Label {
        required property var modelData

        object: modelData
        y: (parent ? parent.height : 0) / 2 - object.position.y - height / 2
        width: object.size.width
        height: object.size.height
        size: object.look.heading ? 42 : 30
        bold: object.look.heading ?? false
        color: object.look.heading ? Theme.bad : "black"
    }
}
