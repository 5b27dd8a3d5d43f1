import QtQuick
import Kit

// The session's clock, at the left of the frame's bar, for a game whose header shows another clock.
Card {
    property alias name: clock.name

    width: 350
    height: parent.height

    Caption {
        x: 20
        width: 176
        height: parent.height
        size: Theme.smallText
        color: Theme.faintInk
        horizontalAlignment: Text.AlignLeft
        text: Words.say("Session time", "Oturum süresi", "训练时间")
    }
    Label { id: clock; x: 200; width: 130; height: parent.height; size: 38; bold: true; horizontalAlignment: Text.AlignRight }
}
