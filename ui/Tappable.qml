import QtQuick
import Kit

// The view of a Button without a look: it takes taps, keys and assistive tools' presses. Its children draw it.
View {
    id: root

    // The words that it shows, and its accessible name.
    property string label: object.text
    // For a button that must react as the finger comes down.
    property bool tapsOnPress: false
    readonly property bool pressed: handler.pressed

    enabled: object.interactable
    activeFocusOnTab: true
    Keys.onReturnPressed: object.tap()
    Keys.onEnterPressed: object.tap()
    Keys.onSpacePressed: object.tap()

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.ignored: !object.exposed
    Accessible.onPressAction: object.tap()

    TapHandler {
        id: handler
        gesturePolicy: TapHandler.ReleaseWithinBounds
        longPressThreshold: 3600 // a child's slow tap is a tap too
        onTapped: if (!root.tapsOnPress) root.object.tap()
        onPressedChanged: {
            if (!pressed)
                return;
            root.object.pointerDown();
            if (root.tapsOnPress)
                root.object.tap();
        }
    }
}
