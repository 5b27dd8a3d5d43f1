import QtQuick
import Kit

// The view of a NotePopup. A long text scrolls.
PopupCard {
    id: root

    property string title
    property alias textName: words.name
    property alias buttonName: button.name

    width: 1100

    Caption { width: parent.width; height: 64; text: root.title; size: Theme.largeText; bold: true }
    Flickable {
        width: parent.width
        height: Math.min(contentHeight, 480)
        contentHeight: words.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onVisibleChanged: contentY = 0

        Paragraph { id: words; maximumHeight: Infinity }
    }
    ButtonRow { PushButton { id: button; word: "Done" } }
}
