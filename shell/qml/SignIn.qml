import QtQuick
import Kit

Item {
    anchors.fill: parent

    View {
        name: "imageLogo"
        anchors.fill: parent

        Drawing { y: 210; width: parent.width; height: 320; picture: "shell/pictures/mark" }
        Caption { y: 550; width: parent.width; height: 130; text: "cogtrain"; size: 92; bold: true }
    }

    View {
        name: "panelLogin"
        anchors.centerIn: parent
        width: 720
        height: 740
        onVisibleChanged: if (visible) (username.object.text === "" ? username : password).focusField()

        Card { anchors.fill: parent; radius: 36 }
        Column {
            anchors.centerIn: parent
            width: 560
            spacing: Theme.gap

            Drawing { width: parent.width; height: 180; picture: "shell/pictures/mark" }
            Caption { width: parent.width; height: 100; text: "cogtrain"; size: 64; bold: true }
            InputField { id: username; name: "txtUsername"; word: Words.username }
            InputField { id: password; name: "txtPassword"; word: Words.password; secret: true; submits: "btnLogin" }
            PushButton { name: "btnLogin"; width: parent.width; word: Words.login }
        }
    }

    Label {
        name: "txtVersion"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        size: Theme.smallText
        color: Theme.faintInk
    }
    AlertPopup {}
}
