import QtQuick
import Kit
import "../../games/cycle"

GameFrame {
    bar: MainButton { name: "btnStart" }

    Row {
        anchors.centerIn: parent
        height: parent.height
        spacing: 32

        Card {
            width: 900
            height: parent.height

            PictureView { name: "image"; anchors.fill: parent; anchors.margins: Theme.gap }
        }

        View {
            id: status

            readonly property bool isListening: object.look.listening ?? false
            readonly property bool isRecording: object.look.recording ?? false

            name: "popUpStart"
            width: 420
            height: parent.height

            Card {
                anchors.fill: parent
                border.width: status.isRecording ? 6 : 2
                border.color: status.isRecording ? Theme.bad : Theme.line
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.gap
                spacing: Theme.gap

                Drawing {
                    width: parent.width
                    height: 220
                    opacity: status.isListening || status.isRecording ? 1 : 0.3
                    picture: "activities/voice-answer/" + (status.isListening ? "listen" : "speak")
                }
                Caption {
                    width: parent.width
                    height: 70
                    size: Theme.largeText
                    bold: true
                    color: status.isRecording ? Theme.bad : Theme.ink
                    text: status.isListening ? "Listen" : status.isRecording ? "Speak now" : "Stopped"
                }
                Label { name: "txtTimeRecord"; width: parent.width; height: 100; size: Theme.hugeText; bold: true }
            }
        }
    }

    PopupCard {
        name: "popUpReviewSubmit"
        width: 640

        Drawing { width: parent.width; height: 150; picture: "activities/voice-answer/speak" }
        Caption { width: parent.width; height: 64; size: Theme.largeText; bold: true; text: "Your answer" }
        Paragraph { name: "txtTimeRecordSubmit"; size: Theme.hugeText; bold: true; color: Theme.accent }
        ButtonRow { PushButton { name: "btnSubmit"; word: "Submit" } }
    }

    SessionPopup {}
}
