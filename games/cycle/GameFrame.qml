import QtQuick
import Kit
import "../../shell/qml"

// The screen of every game: level, clock and score at the top, the instruction under them, the play area, and a
// bar at the bottom with Stop at its right. Children go into the play area, which is 1536 x 584.
Item {
    id: root

    // Items for the bottom bar. A MainButton finds its middle.
    property alias bar: bar.data
    // A taller instruction leaves less room for the play area.
    property real instructionHeight: 88
    default property alias content: area.data

    anchors.fill: parent

    data: [
        Card { x: Theme.margin; y: 16; width: 1356; height: 80 },
        Label { name: "txtLevel"; x: 60; y: 20; width: 600; height: 72; size: 32; bold: true; horizontalAlignment: Text.AlignLeft },
        Label { name: "txtTime"; x: 680; y: 20; width: 240; height: 72; size: Theme.largeText; bold: true; color: Theme.accent },
        Label { name: "txtScoreTotal"; x: 940; y: 20; width: 420; height: 72; size: 32; bold: true; horizontalAlignment: Text.AlignRight },
        Floating {
            name: "btnExit"
            x: 1408
            y: 16
            width: 160
            height: 80

            PushButton { name: "btnExit"; anchors.fill: parent; size: 30; word: Words.exit; quiet: true }
        },
        Label { id: instruction; name: "txtInstruction"; x: 60; y: 102; width: 1480; height: root.instructionHeight },
        Item {
            id: area
            anchors { left: bar.left; right: bar.right; top: instruction.bottom; bottom: bar.top; topMargin: 6; bottomMargin: 16 }
        },
        Item {
            id: bar
            x: Theme.margin
            y: 796
            width: 1536
            height: Theme.controlHeight

            PushButton { name: "btnStopGame"; anchors.right: parent.right; width: 200; size: 30; word: Words.stop; quiet: true }
        },
        LoadingOverlay {},
        AlertPopup {},
        ConnectionPopup {},
        ExitPopup {},
        PopupCard {
            name: "popUpEndClass"

            Drawing { width: parent.width; height: 200; picture: "games/cycle/trophy" }
            Caption {
                width: parent.width
                height: 140
                size: Theme.largeText
                bold: true
                text: Words.say("Congratulations!\nYou have finished the course.", "Tebrikler!\nKursu tamamladın.", "恭喜！\n你完成了这门课程。")
            }
            ButtonRow { PushButton { name: "btnEndClass"; word: Words.done } }
        },
        PopupCard {
            name: "popUpUnplayable"

            Caption {
                width: parent.width
                height: 110
                text: Words.say("The level could not be loaded.", "Seviye yüklenemedi.", "无法加载此关卡。")
            }
            ButtonRow { PushButton { name: "btnLeave"; word: Words.back } }
        }
    ]
}
