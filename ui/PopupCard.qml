import QtQuick
import Kit

// The view of a Popup: a card in the middle of the canvas that eases in. Its children stand in a column.
Floating {
    id: root

    default property alias content: column.data

    anchors.centerIn: parent
    width: 820
    height: column.height + 2 * column.y
    onVisibleChanged: if (visible) easeIn.restart()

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
