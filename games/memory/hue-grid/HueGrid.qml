pragma ComponentBehavior: Bound
import QtQuick
import Kit
import "../../cycle"

GameFrame {
    instructionHeight: 56
    bar: MainButton { name: "btnStart" }

    View {
        id: panel
        name: "panelGrid1"
        anchors.centerIn: parent
        width: object.size.width
        height: object.size.height
        scale: width > 0 ? Math.min(parent.width / width, parent.height / height) : 1

        Repeater {
            model: 6

            ColourGrid {
                required property int index
                name: "grid" + (index + 1)
                side: panel.object.look.side ?? 0
                x: (panel.width - width) / 2 + object.position.x
                y: (panel.height - height) / 2 - object.position.y
            }
        }
    }

    ResultPopup {}
    LevelPopup {}
    SessionPopup {}
}
