import QtQuick
import Kit

// A Text as wide as its parent and as high as its words need, up to a limit. For the column of a popup.
Label {
    property real maximumHeight: 420

    width: parent.width
    height: Math.min(measure.implicitHeight, maximumHeight)

    Text {
        id: measure
        readonly property Text shown: parent as Text
        visible: false
        width: shown.width
        text: shown.text
        font: shown.font
        textFormat: shown.textFormat
        wrapMode: Text.Wrap
    }
}
