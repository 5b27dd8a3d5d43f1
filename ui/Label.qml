import QtQuick
import Kit

// The view of a Text.
Caption {
    property string name
    property var object: Stage.find(name)

    objectName: object.objectName
    visible: object.shown
    text: object.markup ? Stage.richText(object.text) : object.text
    textFormat: object.markup ? Text.RichText : Text.PlainText
    font.family: object.chineseFont ? Theme.chineseFont : Theme.font
    // The name follows what is drawn, which a view may set apart from the object's text.
    Accessible.name: object.markup ? Stage.bareText(object.text) : text
}
