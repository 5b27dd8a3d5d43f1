import QtQuick
import Kit

PopupCard {
    id: root

    readonly property bool isRight: object.look.right ?? false

    name: "popUpCorrect"
    width: 640

    Drawing { width: parent.width; height: 150; picture: root.isRight ? "shell/pictures/right" : "shell/pictures/wrong" }
    Paragraph { name: "txtCorrect"; size: 60; bold: true; color: root.isRight ? Theme.good : Theme.bad }
    Paragraph { name: "txtScore"; size: Theme.largeText; bold: true; visible: object.shown && text !== "" }
    ButtonRow { PushButton { name: "btnNext"; word: Words.next } }
}
