import QtQuick
import Kit

MenuFrame {
    heading: MenuHeading { picture: "imgGame" }

    ScrollingBoard { name: "list"; anchors.fill: parent; maximumScale: 1; delegate: MenuCard { size: 28 } }
    PushButton { name: "btnResume"; anchors.centerIn: parent }
}
