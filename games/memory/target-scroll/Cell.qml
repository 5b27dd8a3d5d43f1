import QtQuick
import Kit

// One item of the grid. It takes taps up to its neighbours, however small its picture is.
Tappable {
    id: root

    required property var modelData
    required property int fontSize
    required property string marker
    required property url shape
    readonly property bool isFound: object.look.found ?? false
    readonly property bool isPicture: object.picture !== ""

    object: modelData

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(root.object.size.width, root.width - 6)
        height: Math.min(root.object.size.height, root.height - 6)
        radius: 14
        visible: !root.isPicture || root.pressed || root.activeFocus
        color: root.isFound ? Theme.goodTint : root.pressed ? Theme.accentTint : Theme.ground
        border.width: root.activeFocus ? 4 : 0
        border.color: Theme.ink

        Caption {
            anchors.fill: parent
            text: root.object.text.trim()
            size: root.fontSize
            minimumPixelSize: 12
            wrapMode: Text.NoWrap
            bold: true
            silent: true
        }
    }
    Image {
        anchors.centerIn: parent
        width: root.object.size.width * root.object.scale
        height: width
        source: root.shape
        sourceSize.width: Math.ceil(120 * Stage.pixelRatio)
        sourceSize.height: Math.ceil(120 * Stage.pixelRatio)
    }
    Drawing {
        // A badge lies on its picture; a tick keeps to the corner, clear of the text.
        x: root.marker === "badge" ? (root.width - width) / 2 : (root.width + root.object.size.width) / 2 - width
        y: root.marker === "badge" ? (root.height - height) / 2 : Math.max(0, (root.height - root.object.size.height) / 2 - 6)
        width: root.marker === "badge" ? 48 : 24
        height: width
        picture: root.isFound ? "games/memory/target-scroll/" + root.marker : ""
    }
}
