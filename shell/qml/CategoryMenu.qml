import QtQuick
import Kit

MenuFrame {
    backWord: Words.signOut
    title: Words.say("Choose a category", "Bir kategori seç", "选择类别")

    ScrollingBoard { name: "list"; anchors.fill: parent; maximumScale: 1; delegate: MenuCard {} }
}
