import QtQuick
import Kit

MenuFrame {
    backWord: Words.signOut
    title: Words.say("Your game", "Oyunun", "你的游戏")

    ScrollingBoard { name: "list"; anchors.fill: parent; maximumScale: 1; delegate: MenuCard {} }
    LoadingOverlay {}
    AlertPopup {}
}
