import QtQuick
import Kit
import "../../games/cycle"
import "../common"

GameFrame {
    bar: [
        MainButton { name: "btnStart"; word: "Start" },
        View {
            name: "panelButton"
            anchors.fill: parent

            ButtonRow {
                PushButton { name: "btnPopUpInstrction"; word: "Instruction"; quiet: true }
                PushButton { name: "btnIntructionPerformance"; word: "Criteria"; quiet: true }
                PushButton { name: "btnOpenFilePDF"; word: "Sheet"; quiet: true }
                PushButton { name: "btnPerformance"; word: "Performance"; width: 340 }
            }
        }
    ]

    Item {
        anchors.centerIn: parent
        width: 1024
        height: 576

        PictureView { name: "mediaPlayer"; anchors.fill: parent }
        PictureView { name: "imgVideoDefault"; anchors.fill: parent }
        Label { name: "txtNoVideo"; anchors.bottom: parent.bottom; width: parent.width; height: 68; bold: true }
        View {
            name: "panelLoading"
            anchors.centerIn: parent
            width: 160
            height: 160

            Card { anchors.fill: parent; radius: 36; border.width: 0 }
            Spinner { name: "imgLoadingVideo"; anchors.centerIn: parent }
        }
    }

    View {
        name: "panelBtnPlayer"
        width: 228
        height: parent.height

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            PushButton { name: "btnPlay"; width: 228; word: "Play"; quiet: true }
            PushButton { name: "btnPause"; width: 228; word: "Pause"; quiet: true }
            PushButton { name: "btnReplay"; width: 228; word: "Replay"; quiet: true }
        }
    }

    PictureButton { id: timer; name: "btnTime"; anchors.right: parent.right; y: 120; width: 228; height: 236; size: 30 }
    PushButton {
        name: "btnResetTime"
        anchors { left: timer.left; right: timer.right; top: timer.bottom; topMargin: Theme.gap }
        word: "Reset"
        quiet: true
    }

    NotePopup { name: "panelInstruction"; title: "Instruction"; textName: "popupTxtInstruction"; buttonName: "btnDoneInstruction" }
    NotePopup { name: "popupIntruction"; title: "Criterion"; textName: "txtPopupInstruction"; buttonName: "btnCloseIntruction" }

    PopupCard {
        name: "panelPerformance"
        width: 1400

        ButtonRow {
            spacing: 40
            CriteriaList { name: "scripPerformance1" }
            CriteriaList { name: "scripPerformance2" }
        }
        ButtonRow { PushButton { name: "btnDonePerformance"; word: "Done" } }
    }

    TrainerPopup { closeWord: "Cancel" }

    PopupCard {
        name: "panelNumerical"

        Paragraph { name: "txtInstructionNumerical"; size: 42; bold: true }
        InputField { name: "txtnumber"; width: parent.width; hints: Qt.ImhDigitsOnly; submits: "btnNumericalOption" }
        ButtonRow {
            PushButton { name: "btnClearNumerical"; word: "Clear"; quiet: true }
            PushButton { name: "btnNumericalOption"; word: "Submit" }
        }
    }

    OptionPanel {
        name: "panelDescriptive1"
        headingName: "txtDescriptionPosture"
        listName: "scripPosture"
        clearName: "btnClearPosture"
        submitName: "btnDescriptiveOption1"
    }
    OptionPanel {
        name: "panelDescriptive2"
        headingName: "txtDescriptionForce"
        listName: "scripForce"
        clearName: "btnClearForce"
        submitName: "btnDescriptiveOption2"
    }

    LevelPopup {}
    SessionPopup {}
}
