pragma ComponentBehavior: Bound
import QtQuick
import Kit
import "../../cycle"

GameFrame {
    bar: [
        MainButton { name: "btnstart" },
        PushButton { name: "btnClear"; x: 334; width: 220; word: Words.clear; quiet: true }
    ]

    // It stays in front of the shade while a result shows.
    Floating {
        name: "btnReplay"
        x: Theme.margin
        y: 796
        z: object.exposed ? Stage.coverDepth : 0
        width: 200
        height: Theme.controlHeight

        PushButton { name: "btnReplay"; anchors.fill: parent; size: 30; word: Words.replay; quiet: true }
    }

    Drawing { anchors.centerIn: parent; width: 240; height: 240; visible: !viewport.visible; picture: "games/cycle/loudspeaker" }

    // The grid and the instruction never show together, so the grid has the instruction's room too.
    View {
        id: viewport
        name: "Viewport"
        anchors { fill: parent; topMargin: -80 }

        Board {
            id: board
            name: "gridlayout"
            anchors.fill: parent
            delegate: SymbolCell { hue: Theme.hues[board.object.look.hue]; zoom: board.zoom }
        }
    }

    ResultPopup {}
    LevelPopup {}
    SessionPopup {}
}
