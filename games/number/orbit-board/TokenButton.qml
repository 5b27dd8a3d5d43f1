import QtQuick
import Kit

// The main button, or an arrow.
Tappable {
    id: root

    width: 112
    height: width

    Token { object: root.object; marked: !root.object.interactable; pressed: root.pressed || root.activeFocus }
}
