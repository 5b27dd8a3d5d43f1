import QtQuick
import Kit

PopupCard {
    name: "popUpConnect"

    Drawing { width: parent.width; height: 130; picture: "shell/pictures/connection" }
    Paragraph { name: "txtConnect" }
    Item {
        width: parent.width
        height: 96

        Spinner { name: "loadingConnect"; anchors.centerIn: parent }
        PushButton { name: "btnRetry"; anchors.centerIn: parent; width: 340 }
    }
}
