import QtQuick
import Kit

// A menu's picture with its title beside it.
Row {
    property alias picture: pictureView.name

    anchors.centerIn: parent
    spacing: Theme.gap

    PictureView { id: pictureView; width: 104; height: 104 }
    Label {
        id: title
        name: "lblTitle"
        width: Math.min(metrics.advanceWidth + 8, 720)
        height: 104
        size: Theme.largeText
        bold: true

        TextMetrics { id: metrics; font: title.font; text: title.text }
    }
}
