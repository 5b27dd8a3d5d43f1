pragma ComponentBehavior: Bound
import QtQuick
import Kit
import "../../cycle"

GameFrame {
    instructionHeight: 128
    bar: MainButton { name: "btnstart" }

    View {
        id: board
        name: "board"
        anchors.centerIn: parent
        width: 540
        height: 540

        Grid {
            columns: 3
            spacing: 12

            Repeater {
                model: 9
                TrialCell { interval: board.object.look.interval ?? 1 }
            }
        }
    }

    Response { x: 50; button: "btnAnswerPostion"; mark: "imgPostionCorret"; letter: "P"; word: Words.say("Position", "Konum", "位置") }
    Response { x: parent.width - width - 50; button: "btnAnswerSound"; mark: "imgAudioCorret"; letter: "S"; word: Words.say("Sound", "Ses", "声音") }

    PopupCard {
        name: "popUpCorrect"

        Paragraph { name: "txtCorrectLevel"; size: Theme.largeText; bold: true; color: Theme.accent }
        Paragraph { name: "txtReponse"; bold: true }
        Paragraph { name: "txtCorrectTotal" }
        Paragraph { name: "textkeep"; color: Theme.faintInk }
        LevelMessage {}
        ButtonRow { PushButton { name: "btnnext"; word: Words.next } }
    }
    PopupCard {
        name: "popUpLevelup"

        Drawing { width: parent.width; height: 150; picture: "shell/pictures/right" }
        Paragraph { name: "txtLevelUpTotal"; size: 40; bold: true }
        LevelMessage {}
        ButtonRow { PushButton { name: "btnNextLevel"; word: Words.next } }
    }
    SessionPopup {}
}
