import QtQuick
import Kit
import "../../cycle"
import "../common"

GameFrame {
    bar: [
        View {
            name: "panelButton"
            anchors.fill: parent

            MainButton { name: "btnStart" }
        },
        SessionTime { name: "txtTimeSession" }
    ]

    // The board reaches down into the bar, which is free once Start is gone.
    Item {
        id: stage
        anchors.horizontalCenter: parent.horizontalCenter
        width: 720
        height: parent.height + 100

        View {
            name: "panelButton"
            anchors.fill: parent

            Drawing { x: 160; y: 90; width: 400; height: 400; picture: "shell/pictures/logos/orbit-board" }
        }
        View {
            name: "panelCircle"
            anchors.fill: parent

            Rectangle { anchors.centerIn: parent; width: 574; height: 574; radius: 287; color: "transparent"; border.width: 4; border.color: Theme.line }
        }
        Board { name: "panelCircle"; anchors.fill: parent; maximumScale: 1; delegate: TokenCell {} }
        View {
            name: "panelGrid"
            anchors.fill: parent

            Board { name: "grid"; anchors.fill: parent; maximumScale: 1; delegate: TokenCell {} }
        }
        TokenButton { name: "btnMainColor"; anchors.centerIn: parent; width: 190 }
    }

    Item {
        anchors.right: parent.right
        width: 380
        height: stage.height

        Board { name: "panelDot"; anchors.fill: parent; maximumScale: 1; delegate: TokenCell {} }
        Board { name: "panelColor"; anchors.fill: parent; maximumScale: 1; delegate: TokenCell {} }
        Board { name: "panelRecColor"; anchors.fill: parent; maximumScale: 1; delegate: LegendCell { numbered: true } }
        View {
            name: "PanelRec"
            y: 30
            width: parent.width
            height: 208

            Card { anchors.fill: parent }
            Board { name: "panelRec"; y: 16; width: parent.width; height: 84; delegate: LegendCell {} }
            ButtonRow {
                y: 108
                spacing: 6

                LegendPicture { name: "imgShapeArrowRight" }
                LegendPicture { name: "imgShapeArrowLeft" }
                LegendPicture { name: "imgShapeArrowUp" }
                LegendPicture { name: "imgShapeArrowDown" }
            }
        }
        View {
            name: "panelArrow"
            x: 22
            y: 290
            width: 336
            height: 336

            TokenButton { name: "btnArrowUp"; x: 112 }
            TokenButton { name: "btnArrowLeft"; y: 112 }
            TokenButton { name: "btnArrowRight"; x: 224; y: 112 }
            TokenButton { name: "btnArrowDown"; x: 112; y: 224 }
        }
    }

    LevelPopup {}
    SessionPopup {}
    PopupCard {
        name: "panelCongratulation"

        Drawing { width: parent.width; height: 200; picture: "games/cycle/star" }
        Caption { width: parent.width; height: 90; size: 56; bold: true; text: Words.say("Congratulations!", "Tebrikler!", "恭喜！") }
        Caption { width: parent.width; height: 56; text: Words.say("You have finished the course.", "Kursu tamamladın.", "你完成了这门课程。") }
        ButtonRow { PushButton { name: "btnCongratulation"; word: Words.next } }
    }
}
