import QtQuick
import Kit

// A 1600 x 900 canvas, scaled to the window. Popups lie in its overlay, ordered by depth, with the shade just
// behind the foremost.
Window {
    id: root

    // How far the canvas must rise for the field being edited to clear the on-screen keyboard.
    readonly property real lift: {
        if (!Qt.inputMethod.visible || !activeFocusItem || Qt.inputMethod.keyboardRectangle.height <= 0)
            return 0;
        const bottom = activeFocusItem.mapToItem(canvas, 0, activeFocusItem.height + 2 * Theme.gap).y;
        const keyboard = Qt.inputMethod.keyboardRectangle.height / (Qt.platform.os === "android" ? Screen.devicePixelRatio : 1);
        return Math.max(0, (bottom - canvas.height / 2) * canvas.scale + keyboard - height / 2);
    }

    width: Math.min(1600, Screen.width)
    height: Math.min(900, Screen.height)
    title: "cogtrain"
    color: Theme.ground

    Component.onCompleted: {
        Stage.ground = ground;
        Stage.overlay = overlay;
        Stage.pixelRatio = Qt.binding(() => canvas.scale * Screen.devicePixelRatio);
        KeyboardFocus.window = root;
    }

    Item {
        id: canvas
        width: 1600
        height: 900
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.lift
        scale: Math.min(root.width / width, root.height / height)

        Item {
            id: ground
            anchors.fill: parent
            enabled: Stage.coverDepth === 0
        }

        Item {
            id: overlay
            anchors.fill: parent

            Rectangle {
                anchors.fill: parent
                anchors.margins: -4000
                z: Stage.coverDepth - 0.5
                color: Theme.shade
                opacity: Stage.coverDepth > 0 ? 0.5 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 140 } }
            }
        }
    }
}
