import QtQuick
import Kit

// A course's button: a plant that grows with the course's rank, and its title. A completed course is ticked.
BoardCell {
    id: root

    readonly property var courses: ({
        spELEMENTARY: ["seed", Words.say("Elementary", "Başlangıç", "入门")],
        spElementary_1: ["seed", Words.say("Elementary 1", "Başlangıç 1", "入门 1")],
        spElementary_2: ["seed", Words.say("Elementary 2", "Başlangıç 2", "入门 2")],
        spBASIC: ["sprout", Words.say("Basic", "Temel", "基础")],
        spBasic_1: ["sprout", Words.say("Basic 1", "Temel 1", "基础 1")],
        spBasic_2: ["sprout", Words.say("Basic 2", "Temel 2", "基础 2")],
        spINTER: ["plant", Words.say("Intermediate", "Orta", "中级")],
        spAVANCED: ["flower", Words.say("Advanced", "İleri", "高级")],
        spEXPERT: ["tree", Words.say("Expert", "Uzman", "专家")]
    })
    readonly property var course: courses[object.picture.replace("Touch", "")] ?? ["book", object.look.title]
    readonly property bool completed: !object.interactable

    label: course[1]

    Card {
        anchors.fill: parent
        radius: 40
        color: root.completed ? Theme.goodTint : root.pressed ? Theme.accentTint : Theme.card
        border.width: root.activeFocus ? 6 : 3
        border.color: root.activeFocus ? Theme.accent : Theme.line
    }
    Drawing { x: 200; y: 24; width: 200; height: 200; picture: "shell/pictures/courses/" + root.course[0] }
    Drawing { x: 490; y: 26; width: 84; height: 84; visible: root.completed; picture: "shell/pictures/right" }
    Caption {
        anchors { fill: parent; margins: 20; topMargin: 226 }
        text: root.label
        size: 56
        color: root.completed ? Theme.faintInk : Theme.ink
        bold: true
        silent: true
    }
}
