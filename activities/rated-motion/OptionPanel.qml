pragma ComponentBehavior: Bound
import QtQuick
import Kit

// The posture or the force panel: a heading, an OptionList and two buttons.
PopupCard {
    id: root

    property alias headingName: heading.name
    property alias listName: list.name
    property alias clearName: clear.name
    property alias submitName: submit.name
    readonly property var grid: Stage.find(listName)

    width: 1200

    Paragraph { id: heading; size: 42; bold: true; maximumHeight: 110 }
    ScrollingBoard {
        id: list
        width: parent.width
        height: Math.min(root.grid.size.height * zoom, 540)
        // Two columns fill the panel; a long single column stays small enough to be seen whole.
        maximumScale: root.grid.size.height > 200 ? 1.04 : 1.7

        // Cells may overlap, so an option takes only the middle of its cell.
        delegate: Item {
            id: cell

            required property var modelData

            x: (parent ? parent.width : 0) / 2 + modelData.position.x - width / 2
            y: (parent ? parent.height : 0) / 2 - modelData.position.y - height / 2
            width: modelData.size.width - 10
            height: 72

            // Drawn at the panel's scale, so that words and buttons have their usual size.
            Row {
                anchors.centerIn: parent
                scale: 1 / list.zoom
                spacing: 8

                ToggleRow { object: cell.modelData; width: cell.width * list.zoom - 80; height: cell.height * list.zoom }
                PushButton {
                    object: cell.modelData.look.details
                    width: 72
                    height: cell.height * list.zoom
                    label: "?"
                    quiet: true
                    Accessible.name: "Details of " + cell.modelData.text
                }
            }
        }
    }
    ButtonRow {
        PushButton { id: clear; word: "Clear"; quiet: true }
        PushButton { id: submit; word: "Submit" }
    }
}
