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

    label: (symbol === "" ? "" : symbolName + ", ")
           + Words.say("Row %1, column %2", "Satır %1, sütun %2", "第%1行，第%2列").arg(object.look.row).arg(object.look.column)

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
