import QtQuick
import Kit

// Its picture is a star, unless the popup's look says that the level is the "same".
PopupCard {
    id: root

    name: "popUpLevelup"
    width: 700

    Drawing { width: parent.width; height: 190; picture: root.object.look.same ? "games/cycle/again" : "games/cycle/star" }
    Paragraph { name: "txtLevelUp"; size: object.markup ? 40 : 60; bold: true }
    ButtonRow { PushButton { name: "btnNextLevel"; word: Words.next } }
}
