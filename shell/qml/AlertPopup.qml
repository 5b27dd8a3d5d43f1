import QtQuick
import Kit

PopupCard {
    name: "popUpAlert"

    Paragraph { name: "txtAlert" }
    ButtonRow { PushButton { name: "btnClose"; word: Words.close } }
}
