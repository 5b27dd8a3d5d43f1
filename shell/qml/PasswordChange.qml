import QtQuick
import Kit

Item {
    anchors.fill: parent

    PushButton { name: "btnBack"; x: Theme.margin; y: 28; width: 260; size: 30; word: Words.back; quiet: true }

    Card {
        anchors.centerIn: parent
        width: 760
        height: 680
        radius: 36

        Column {
            anchors.centerIn: parent
            width: 620
            spacing: Theme.gap

            Caption {
                width: parent.width
                height: 120
                size: Theme.largeText
                bold: true
                text: Words.say("Choose a new password", "Yeni bir şifre seç", "请设置新密码")
            }
            InputField { name: "txtOldPass"; width: parent.width; secret: true; word: Words.say("Old password", "Eski şifre", "旧密码") }
            InputField { name: "txtnewPass"; width: parent.width; secret: true; word: Words.say("New password", "Yeni şifre", "新密码") }
            InputField {
                name: "txtConfirmPass"
                width: parent.width
                secret: true
                submits: "btnChangePass"
                word: Words.say("Confirm password", "Yeni şifre (tekrar)", "确认新密码")
            }
            PushButton { name: "btnChangePass"; width: parent.width; word: Words.say("Change password", "Şifreyi değiştir", "修改密码") }
        }
    }
    AlertPopup {}
}
