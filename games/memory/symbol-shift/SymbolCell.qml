import QtQuick
import Kit

// A cell in the colour of the visit, with its symbol if it has one.
BoardCell {
    id: root

    required property color hue
    // How much the board enlarges it.
    required property real zoom
    readonly property string symbol: object.look.symbol ?? ""
    readonly property string symbolName: symbol === "tick" ? Words.say("Tick", "Onay işareti", "勾号")
                                       : symbol === "cross" ? Words.say("Cross", "Çarpı", "交叉")
                                       : Words.say("Circle", "Daire", "圆圈")

    label: Words.named(symbol === "" ? "" : symbolName, Words.place(object.look.row, object.look.column))

    Rectangle {
        anchors.fill: parent
        radius: width / 8
        color: root.pressed ? Qt.darker(root.hue, 1.25) : root.hue
        border.width: root.activeFocus ? 4 : 1
        border.color: root.activeFocus ? Theme.ink : Qt.darker(root.hue, 1.6)
    }
    Drawing {
        anchors.fill: parent
        sharpness: root.zoom
        picture: root.symbol === "" ? "" : "games/memory/symbol-shift/" + root.symbol
    }
}
