import QtQuick
import Kit

// The view of a Picture.
View {
    id: root

    Drawing { anchors.fill: parent; picture: root.object.picture }
    Raster { anchors.fill: parent; image: root.object.image }
}
