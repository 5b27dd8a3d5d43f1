import QtQuick
import Kit

PopupCard {
    name: "popUpComplete"

    Drawing { width: parent.width; height: 130; picture: "games/cycle/trophy" }
    Paragraph { name: "txtTitleSession"; size: 56; bold: true }
    Item {
        width: parent.width
        height: 230

        Label { name: "txtSession"; anchors.fill: parent; lineHeight: 1.15 }
        Spinner { name: "loadingSession"; anchors.centerIn: parent }
    }
    ButtonRow {
        PushButton { name: "btnDoneSession"; width: 320; word: Words.done; quiet: true }
        PushButton { name: "btnNextCourse"; width: 320; word: Words.say("Next course", "Sonraki kurs", "下一课程") }
    }
}
