import QtQuick
import Kit

// An item of the board, or a candidate. One that has been picked takes no more taps.
BoardCell {
    id: root

    // The items of the board are told apart by where they stand: clockwise from the top on a circle.
    label: object.look.place ? Words.named(object.text, Words.say("Place %1", "Yer %1", "第%1位").arg(object.look.place))
         : object.look.row ? Words.named(object.text, Words.place(object.look.row, object.look.column))
         : object.text

    Token { object: root.object; marked: !root.object.interactable; pressed: root.pressed || root.activeFocus }
}
