import QtQuick
import Kit

MenuFrame {
    heading: MenuHeading { picture: "logoGame" }

    ScrollingBoard {
        name: "list"
        anchors.fill: parent
        // Three rows fit in the layout for many courses, whose buttons are a quarter of the size.
        maximumScale: Stage.find(name).items.length > 5 ? 2.55 : 0.76
        delegate: CourseCard {}
    }

    StartCard {
        name: "btnResume"
        picture: "shell/pictures/courses/plant"
        text: Words.say("Go on where you left off.", "Kaldığın yerden devam et.", "从上次停下的地方继续。")
    }
}
