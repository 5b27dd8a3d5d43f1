import QtQuick
import Kit

// A colour of a legend.
BoardCell {
    id: root

    required property int index
    property bool numbered: false

    // The number that it is drawn with comes first, as it is read.
    label: numbered ? Words.named(String(index + 1), object.text) : object.text
    Accessible.role: Accessible.Graphic

    Token { object: root.object }
    Card {
        visible: root.numbered
        x: -2
        y: -8
        width: 38
        height: 32
        radius: 12

        Caption { anchors.fill: parent; text: root.index + 1; size: 22; bold: true; silent: true }
    }
}
