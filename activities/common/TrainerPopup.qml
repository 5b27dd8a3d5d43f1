import QtQuick
import Kit

// The view of a TrainerSignIn. Further children stand under its form.
PopupCard {
    id: root

    property string closeWord: Words.close

    name: "popUpTrainerLogin"
    cancel: "btnCloseTrainer"
    width: 720

    Paragraph { name: "txtTrainer"; size: 56; bold: true }
    InputField { name: "txtusername"; width: parent.width }
    InputField { name: "txtpassword"; width: parent.width; secret: true; submits: "btnLogin" }
    ButtonRow {
        PushButton { name: "btnCloseTrainer"; width: 300; word: root.closeWord; quiet: true }
        PushButton { name: "btnLogin"; width: 300 }
    }
}
