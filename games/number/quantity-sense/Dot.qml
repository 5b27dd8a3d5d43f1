import QtQuick
import Kit

// A dot or a rectangle, a little smaller than the circle that it is given. Its outline keeps the pale colours visible.
// It is a picture, shared by all dots that look alike: a rounded Rectangle is hundreds of triangles.
Image {
    required property var look
    required property real diameter
    readonly property color hue: Theme.hues[look.hue ?? "black"]
    readonly property string outline: look.rectangle ? "rect x='12' y='27' width='76' height='46'" : "circle cx='50' cy='50' r='43'"
    readonly property int pixels: 16 * Math.ceil(diameter * Stage.pixelRatio / 16)

    width: diameter
    height: diameter
    sourceSize.width: pixels
    sourceSize.height: pixels
    source: "data:image/svg+xml," + encodeURIComponent(
        `<svg viewBox='0 0 100 100'><${outline} fill='${hue}' stroke='${Qt.darker(hue, 1.6)}' stroke-width='4.5'/></svg>`)
}
