import QtQuick
import Kit

// The arrow or shape under a colour of the legend.
View {
    id: root

    width: 84
    height: 84
    Accessible.role: Accessible.Graphic
    Accessible.name: object.text
    Accessible.ignored: !object.exposed

    Token { object: root.object }
}
