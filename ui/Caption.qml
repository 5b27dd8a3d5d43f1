import QtQuick
import Kit

// Fixed words of a scene. Give it a width and a height, and it wraps and shrinks to fit them.
Text {
    property int size: Theme.text
    property bool bold: false
    // Set inside a control, which speaks for it.
    property bool silent: false

    color: Theme.ink
    font.family: Theme.font
    font.pixelSize: size
    font.bold: bold
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    fontSizeMode: Text.Fit
    minimumPixelSize: Math.min(size, 20)
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: silent || !visible || !enabled || text === ""
}
