import QtQuick
import Kit

// The level that follows a block, for the column of either result popup. A spinner holds its place until the
// server has answered.
Card {
    width: parent.width
    height: 140
    color: Theme.ground
    border.width: 0

    Spinner { name: "loadingLevel"; anchors.centerIn: parent }
    View {
        name: "levelMessage"
        anchors.fill: parent

        View {
            name: "imglv"
            Drawing { x: 60; y: 15; width: 110; height: 110; picture: "games/cycle/again" }
        }
        View {
            name: "imglvUp"
            Drawing { x: 60; y: 15; width: 110; height: 110; picture: "games/cycle/star" }
        }
        Label { name: "text"; x: 190; y: 12; width: parent.width - 230; height: 52 }
        Label { name: "txtLevelUpNumber"; x: 190; y: 62; width: parent.width - 230; height: 66; size: Theme.largeText; bold: true }
    }
}
