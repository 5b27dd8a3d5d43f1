import QtQuick
import Kit

PopupCard {
    id: root

    name: "popUpExitGame"
    cancel: "btnCancel"

    Caption {
        width: parent.width
        height: 110
        size: Theme.largeText
        bold: true
        text: Words.say("Leave this game?", "Oyundan çıkmak istiyor musun?", "要退出游戏吗？")
    }
    Caption {
        width: parent.width
        height: 56
        visible: root.object.look.unsent ?? false
        color: Theme.bad
        text: Words.say("Your result has not been sent yet.", "Sonucun henüz gönderilmedi.", "你的成绩还没有发送。")
    }
    ButtonRow {
        PushButton { name: "btnCancel"; word: Words.cancel; quiet: true }
        PushButton { name: "btnExitGame"; word: Words.exit }
    }
}
