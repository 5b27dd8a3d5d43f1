import QtQuick
import Kit

// The view of an object in a layer of its own. Wherever it is declared, it lies on the canvas, at that depth.
View {
    parent: Stage.overlay
    z: object.depth
    enabled: object.exposed
}
