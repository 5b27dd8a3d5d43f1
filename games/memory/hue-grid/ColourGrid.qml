pragma ComponentBehavior: Bound
import QtQuick
import Kit

// One grid of cells, fitted into a square. The one that the student colours has a frame in the accent colour.
View {
    id: root

    property real side
    readonly property bool hasBorder: object.look.border ?? false
    readonly property bool takesTaps: object.look.takesTaps ?? false
    // Counted in reading order where a level shows several grids, and 0 where it shows one.
    readonly property int number: object.look.number ?? 0
    readonly property var colourNames: ({
        "": Words.say("Empty", "Boş", "空白"),
        blue: Words.say("Blue", "Mavi", "蓝色"),
        red: Words.say("Red", "Kırmızı", "红色"),
        yellow: Words.say("Yellow", "Sarı", "黄色"),
        green: Words.say("Green", "Yeşil", "绿色")
    })

    width: side
    height: side

    Card {
        anchors.centerIn: parent
        width: root.object.size.width * board.zoom + 20
        height: board.contentHeight + 20
        radius: 12
        border.width: root.takesTaps ? 6 : 2
        border.color: root.takesTaps ? Theme.accent : Theme.faintInk
    }

    Board {
        id: board
        object: root.object
        anchors.fill: parent
        anchors.margins: 15

        delegate: BoardCell {
            id: cell

            readonly property string colour: object.look.colour ?? ""

            readonly property int row: object.look.row ?? 0
            readonly property int column: object.look.column ?? 0

            label: Words.named(root.colourNames[colour], root.number > 0 ? Words.placeInGrid(root.number, row, column)
                                                                          : Words.place(row, column))
            // A grid that only shows a pattern is a picture to assistive tools.
            Accessible.role: root.takesTaps ? Accessible.Button : Accessible.Graphic

            // Without lines, a faint dot shows where an empty cell is.
            Rectangle {
                readonly property bool isDot: cell.colour === "" && !root.hasBorder && !cell.activeFocus
                anchors.centerIn: parent
                width: isDot ? cell.width / 10 : cell.width
                height: width
                radius: isDot ? width / 2 : 0
                color: Theme.hues[cell.colour] ?? (isDot ? Theme.line : cell.pressed ? Theme.accentTint : Theme.card)
                border.width: cell.activeFocus ? 8 : root.hasBorder ? 2 : 0
                border.color: Theme.ink
            }
        }
    }
}
