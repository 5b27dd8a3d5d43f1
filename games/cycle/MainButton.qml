import QtQuick
import Kit

// Start or Submit, in the middle of the frame's bar.
PushButton {
    anchors.centerIn: parent
    width: 380
    size: 38
}
