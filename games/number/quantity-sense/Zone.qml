import QtQuick
import Kit

// A place beside or between the references.
AnswerCard {
    id: root

    // The zone between reference `after` and the next, counted from 1, or 0 for the zones at the ends.
    property int after: 0

    // The zones between references look alike, so their names tell which references they lie between.
    label: object.look.arrow === "between" && after > 0
           ? Words.say("Between references %1 and %2", "%1. ve %2. referans arasında", "第%1和第%2个参照之间").arg(after).arg(after + 1)
           : object.text
    width: 150
    height: parent.height
    colour: Theme.accentTint

    Drawing { x: 30; y: 64; width: 90; height: 90; picture: "games/number/quantity-sense/" + (root.object.look.arrow ?? "between") }
    Caption { x: 8; y: 166; width: 134; height: 50; text: root.object.text; size: Theme.smallText; wrapMode: Text.NoWrap; bold: true; silent: true }
}
