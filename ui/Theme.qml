pragma Singleton
import QtQuick

// The look of the whole application. Every text colour has a contrast of at least 4.5:1 on its ground.
QtObject {
    readonly property color ground: "#EEF3FA"
    readonly property color card: "#FFFFFF"
    readonly property color line: "#C5D0E3"
    readonly property color ink: "#1D2740"
    readonly property color faintInk: "#56627D"
    readonly property color accent: "#2457D6"
    readonly property color accentPressed: "#173C99"
    readonly property color accentTint: "#DCE7FC"
    readonly property color inert: "#DDE2EC"
    readonly property color good: "#1B7F3B"
    readonly property color goodTint: "#DFF3E4"
    readonly property color bad: "#C62828"
    readonly property color shade: "#141B2E"

    // Colours that a student must tell apart, by their lower-case names.
    readonly property var hues: ({
        black: "#1A1A1A", blue: "#1565E0", green: "#1E9E3E", orange: "#FF8A00",
        pink: "#FF8FC7", purple: "#7B2FBE", red: "#DC1F26", yellow: "#FFE01A"
    })

    readonly property string font: "Noto Sans"
    readonly property string chineseFont: "WenQuanYi Micro Hei"
    readonly property int smallText: 26
    readonly property int text: 34
    readonly property int largeText: 46
    readonly property int hugeText: 72

    readonly property int radius: 24
    readonly property int gap: 24
    readonly property int margin: 32
    readonly property int controlHeight: 84

    // The text colour that reads best on a given ground.
    function inkOn(colour: color): color {
        return 0.3 * colour.r + 0.59 * colour.g + 0.11 * colour.b > 0.4 ? "#000000" : "#FFFFFF";
    }
}
