import QtQuick
import Kit

// One of our SVG drawings, by its path in the tree without the ending, drawn sharp at the window's scale.
Image {
    property string picture
    // Raise it where a board enlarges the drawing.
    property real sharpness: 1

    source: picture !== "" && width > 0 && height > 0 ? "qrc:/" + picture + ".svg" : ""
    sourceSize.width: Math.ceil(width * sharpness * Stage.pixelRatio)
    sourceSize.height: Math.ceil(height * sharpness * Stage.pixelRatio)
    fillMode: Image.PreserveAspectFit
}
