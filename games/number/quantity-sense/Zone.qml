import QtQuick
import Kit

// A place beside or between the references.
AnswerCard {
    id: root

    width: 150
    height: parent.height
    colour: Theme.accentTint

    Drawing { x: 30; y: 64; width: 90; height: 90; picture: "games/number/quantity-sense/" + (root.object.look.arrow ?? "between") }
    Caption { x: 8; y: 166; width: 134; height: 50; text: root.label; size: Theme.smallText; wrapMode: Text.NoWrap; bold: true; silent: true }
}
