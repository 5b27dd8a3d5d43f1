import QtQuick
import Kit

// What every menu has: the way back, room for a heading, the student's profile, and the area below them.
Item {
    id: root

    property string backWord: Words.back
    property string title
    property alias heading: heading.data
    default property alias content: area.data

    anchors.fill: parent

    data: [
        Floating {
            id: back
            name: "btnBack"
            x: Theme.margin
            y: 28
            width: 260
            height: Theme.controlHeight

            PushButton { name: "btnBack"; anchors.fill: parent; size: 30; word: root.backWord; quiet: true }
        },
        Item {
            id: heading
            anchors.horizontalCenter: parent.horizontalCenter
            y: 16
            width: 860
            height: 108

            Caption { anchors.fill: parent; text: root.title; size: Theme.largeText; bold: true }
        },
        Label {
            name: "txtProfileName"
            anchors { left: heading.right; right: avatar.left; rightMargin: 16; verticalCenter: avatar.verticalCenter }
            height: avatar.height
            size: 28
            horizontalAlignment: Text.AlignRight
        },
        PictureView { id: avatar; name: "imageProfile"; x: 1600 - Theme.margin - width; y: back.y; width: 84; height: 84 },
        Item {
            id: area
            anchors.fill: parent
            anchors.margins: 64
            anchors.topMargin: 150
            anchors.bottomMargin: 40
        }
    ]
}
