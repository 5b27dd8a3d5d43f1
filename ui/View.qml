import QtQuick
import Kit

// The base of every view: an item that shows while its scene object does. By itself it is the view of a panel.
ViewItem {
    // The scene object's name. The item of a board is given its `object` instead.
    property string name
    property var object: Stage.find(name)

    objectName: object.objectName
    visible: object.shown
}
