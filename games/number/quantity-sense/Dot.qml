import QtQuick
import Kit

// A dot or a rectangle, a little smaller than the circle that it is given. Its outline keeps the pale colours visible.
Rectangle {
    required property var look
    required property real diameter

    width: diameter * (look.rectangle ? 0.8 : 0.9)
    height: diameter * (look.rectangle ? 0.5 : 0.9)
    radius: look.rectangle ? 0 : width / 2
    color: Theme.hues[look.hue ?? "black"]
    border.width: Math.max(1, diameter / 28)
    border.color: Qt.darker(color, 1.6)
}
