import QtQuick
import Kit
import "../../games/cycle"
import "../common"

GameFrame {
    bar: MainButton { name: "btnStart" }

    Card {
        id: easel
        anchors.centerIn: parent
        width: 1000
        height: parent.height
        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        PictureView { id: prompt; name: "image"; anchors { fill: parent; margins: 16 } }
        Spinner { name: "loadingImage"; anchors.centerIn: parent }
        Connections {
            target: prompt.object
            function onPlayed(played: string) { easel.scale = played === "ImageAnimation" ? 0.85 : 1; }
        }
    }

    View {
        id: cue
        name: "popUpGO"
        anchors.centerIn: parent
        width: 300
        height: 300

        Rectangle {
            id: disc
            anchors.fill: parent
            radius: 150
            color: Theme.good
            visible: flash.running

            Caption { anchors { fill: parent; margins: 24 } text: Words.say("Go!", "Haydi!", "开始！"); size: 80; bold: true; color: Theme.card }
        }
        SequentialAnimation {
            id: flash
            NumberAnimation { target: disc; property: "scale"; from: 0.2; to: 1; duration: 250; easing.type: Easing.OutBack }
            PauseAnimation { duration: 450 }
            NumberAnimation { target: disc; property: "scale"; to: 0; duration: 200 }
        }
        Connections {
            target: cue.object
            function onPlayed() { flash.restart(); }
        }
    }

    TrainerPopup {
        PushButton {
            name: "btnSkip"
            width: parent.width
            size: 30
            quiet: true
            word: Words.say("Skip and take a photo", "Atla ve fotoğraf çek", "跳过并拍照")
        }
    }

    CapturePopup {}

    PopupCard {
        name: "popUpOption"
        width: 1120

        Paragraph { name: "txtTitleOption"; size: 42; bold: true }
        ToggleRow { name: "txtOption1"; width: parent.width }
        ToggleRow { name: "txtOption2"; width: parent.width }
        ToggleRow { name: "txtOption3"; width: parent.width }
        ButtonRow {
            PushButton { name: "btnCloseOption"; word: Words.close; quiet: true }
            PushButton { name: "btnBackPopUpOtion"; word: Words.back; quiet: true }
            PushButton { name: "btnSubmit" }
        }
    }

    SessionPopup {}
}
