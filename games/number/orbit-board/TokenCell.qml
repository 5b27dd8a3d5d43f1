import QtQuick
import Kit

// An item of the board, or a candidate. One that has been picked takes no more taps.
BoardCell {
    id: root

    Token { object: root.object; marked: !root.object.interactable; pressed: root.pressed || root.activeFocus }
}
