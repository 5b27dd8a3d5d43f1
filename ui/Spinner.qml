import QtQuick
import Kit

// The view of a RotationLoading's image.
View {
    id: root

    width: 96
    height: 96
    Accessible.role: Accessible.Indicator
    Accessible.name: Words.loading
    Accessible.ignored: !object.exposed

    Drawing {
        anchors.fill: parent
        picture: "ui/spinner"
        rotation: -root.object.rotation
    }
}
