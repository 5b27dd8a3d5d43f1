import QtQuick
import Kit

// One of the two fields of a which-has-more trial. All of it is its button.
View {
    id: root

    required property int number
    required property string word

    name: "paneldot" + number
    width: (parent.width - Theme.gap) / 2
    height: parent.height

    AnswerCard {
        id: button
        name: "btnDot" + root.number
        anchors.fill: parent
        label: root.word

        // In the colour of the field's dots, but with no dot on it that could be counted among them.
        Card {
            id: tag
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            width: 280
            height: 64
            color: Theme.hues[button.object.look.hue ?? "black"]
            border.color: Qt.darker(color, 1.6)

            Caption { anchors.fill: parent; text: root.word; color: Theme.inkOn(tag.color); bold: true; silent: true }
        }
    }
    DotField { field: "showDot" + root.number; anchors.bottomMargin: 84 }
}
