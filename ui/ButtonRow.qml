import QtQuick
import Kit

// Buttons side by side, in the middle of a column.
Row {
    anchors.horizontalCenter: parent.horizontalCenter
    spacing: Theme.gap
}
