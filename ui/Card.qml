import QtQuick
import Kit

Rectangle {
    color: Theme.card
    radius: Theme.radius
    border.width: 2
    border.color: Theme.line
}
