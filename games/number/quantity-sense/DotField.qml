import QtQuick
import Kit

// The view of a DotField. Dots that need more room than it has shrink as a whole; they are never enlarged.
Item {
    id: root

    required property string field

    anchors.fill: parent
    anchors.margins: 12

    Board {
        name: root.field
        anchors.fill: parent
        maximumScale: 1
        delegate: Dot {
            required property var modelData

            look: modelData.look
            diameter: modelData.size.width * modelData.scale
            x: (parent ? parent.width : 0) / 2 + modelData.position.x - width / 2
            y: (parent ? parent.height : 0) / 2 - modelData.position.y - height / 2
        }
    }
    Label { name: root.field + "Value"; anchors.fill: parent; size: root.width > 400 ? 180 : 64; bold: true; wrapMode: Text.NoWrap }
}
