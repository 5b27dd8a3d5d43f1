import QtQuick
import Kit

// A reference quantity, between two zones.
View {
    id: root

    required property string field

    height: parent.height

    Card { anchors.fill: parent }
    DotField { field: root.field }
}
