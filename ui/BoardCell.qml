import QtQuick
import Kit

// An item of a Board, at its object's place. Its children draw it.
Tappable {
    required property var modelData

    object: modelData
    x: (parent ? parent.width : 0) / 2 + object.position.x - width / 2
    y: (parent ? parent.height : 0) / 2 - object.position.y - height / 2
    width: object.size.width
    height: object.size.height
    scale: object.scale
    rotation: -object.rotation
    opacity: object.opacity
}
