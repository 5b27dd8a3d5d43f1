import QtQuick
import Kit

// Draws an object's picture: a dot, a rectangle, a shape or an arrow, with a ring while it is marked.
Item {
    id: root

    required property var object
    property bool marked: false
    property bool pressed: false

    readonly property string picture: object.picture
    readonly property bool isRectangle: picture.startsWith("rec")
    readonly property bool isArrow: picture.startsWith("arrow")
    readonly property bool isCutOut: isArrow || picture.startsWith("shape")
    readonly property var hues: ({
        Blue: "#1450E6", Brown: "#74401A", Green: "#0C8A3A", GreenCyan: "#12DCC8",
        GreenLight: "#86E82C", Orange: "#FF9612", OrangeDark: "#E62E14", PinkDark: "#F5289B",
        Purple: "#A030E8", PurpleDark: "#35106B", PurpleLight: "#DDB4FF", Yellow: "#FFEE26",
        13: "#858990", 14: "#9A9410", 15: "#FFC4A8", 16: "#62B4FF", Black: "#000000"
    })
    readonly property var arrowAngles: ({ arrowDown: 90, arrowLeft: 180, arrowUp: 270 })

    anchors.fill: parent
    scale: pressed ? 0.92 : 1

    Rectangle { id: plate; anchors.fill: parent; radius: root.isRectangle ? 18 : width / 2; color: Theme.card }
    Rectangle {
        anchors.fill: parent
        anchors.margins: root.isCutOut ? root.width * 0.07 : root.marked ? 14 : 5
        radius: root.isRectangle ? 13 : width / 2
        color: root.hues[root.object.look.hue] ?? (root.isCutOut ? Theme.ink : Theme.card)
    }
    // A shape is a white disc with a hole, through which the colour shows.
    Drawing {
        anchors.fill: parent
        rotation: root.arrowAngles[root.picture] ?? 0
        picture: {
            const name = root.isArrow ? "arrow" : root.isCutOut ? root.picture : root.picture === "colorBlack" ? "tick" : "";
            return name && "games/number/orbit-board/pictures/" + name;
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: plate.radius
        color: "transparent"
        border.width: root.marked ? 8 : 2
        border.color: root.marked ? Theme.ink : Theme.faintInk
    }
}
