import QtQuick
import Kit
import "../common"

// The camera's picture, with the buttons that take a photo and switch the camera beside it.
PopupCard {
    name: "PopUpCapture"
    width: 1160

    View {
        name: "camreraCapture"
        width: parent.width
        height: 540

        Rectangle {
            width: 720
            height: parent.height
            color: Theme.shade

            PictureView { name: "planeCamera"; anchors.fill: parent }
            PictureView { name: "ImageCapture"; anchors.fill: parent }
            Label { name: "txtNoCamera"; anchors { fill: parent; margins: Theme.margin } color: Theme.card }
        }
        Column {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap

            PictureButton { name: "btnCapture"; width: 312; height: 280 }
            PushButton { name: "btnSwitch"; width: 312; size: 30; quiet: true; word: Words.say("Switch camera", "Kamerayı değiştir", "切换相机") }
        }
    }
    ButtonRow {
        PushButton { name: "btnClosePopUpCapture"; word: Words.close; quiet: true }
        PushButton { name: "btnNextOption"; word: Words.next }
    }
}
