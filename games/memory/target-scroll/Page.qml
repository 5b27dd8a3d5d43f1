pragma ComponentBehavior: Bound
import QtQuick
import Kit

// The scrolling grid. Only the cells in sight have a view, so its length costs nothing.
View {
    id: root

    readonly property var grid: Stage.find("grid")
    readonly property size pitch: grid.look.pitch ?? Qt.size(100, 100)
    readonly property var names: ({
        red: Words.say("Red", "Kırmızı", "红色"), green: Words.say("Green", "Yeşil", "绿色"),
        purple: Words.say("Purple", "Mor", "紫色"), yellow: Words.say("Yellow", "Sarı", "黄色"),
        blue: Words.say("Blue", "Mavi", "蓝色"), orange: Words.say("Orange", "Turuncu", "橙色"),
        diamond: Words.say("Diamond", "Karo", "菱形"), square: Words.say("Square", "Kare", "正方形"),
        circle: Words.say("Circle", "Daire", "圆形"), heart: Words.say("Heart", "Kalp", "心形"),
        star: Words.say("Star", "Yıldız", "星形"), big: Words.say("Big", "Büyük", "大"),
        medium: Words.say("Medium", "Orta", "中"), small: Words.say("Small", "Küçük", "小")
    })
    readonly property var outlines: ({
        diamond: "M50 3 92 50 50 97 8 50Z",
        square: "M3 3H97V97H3Z",
        circle: "M3 50A47 47 0 0 1 97 50A47 47 0 0 1 3 50Z",
        heart: "M50 93C22 70 4 54 4 33C4 7 39 1 50 26C61 1 96 7 96 33C96 54 78 70 50 93Z",
        star: "M50 5 62 37 97 39 70 61 79 95 50 76 21 95 30 61 3 39 38 37Z"
    })

    // A drawing of any shape in any hue. Cells that look alike share one texture.
    function drawingOf(shape: string, colour: string): string {
        if (shape === "")
            return "";
        const hue = Theme.hues[colour];
        return "data:image/svg+xml," + encodeURIComponent(`<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
            <path d="${outlines[shape]}" fill="${hue}" stroke="${Qt.darker(hue, 1.7)}" stroke-width="3" stroke-linejoin="round"/></svg>`);
    }

    function follow() {
        const wanted = cells.originY + object.offset;
        if (Math.abs(cells.contentY - wanted) > 0.01)
            cells.contentY = wanted;
    }

    name: "scrollview"

    Connections {
        target: root.object
        function onScrolled() { root.follow(); }
    }
    Connections {
        target: root.grid
        function onItemsChanged() {
            cells.cancelFlick();
            cells.model = root.grid.items;
            root.follow();
        }
    }

    Card { anchors.fill: parent }

    GridView {
        id: cells
        anchors.centerIn: parent
        // One unit to spare, so that rounding never drops the last column.
        width: root.object.size.width + 1
        height: root.object.size.height
        scale: root.object.scale
        clip: true
        cellWidth: root.pitch.width
        cellHeight: root.pitch.height
        cacheBuffer: 0
        currentIndex: -1
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        // Holds its cells for assistive tools, which are offered them line by line whatever the order of their views.
        Accessible.role: Accessible.Grouping
        onContentYChanged: if (moving) root.object.scrollTo(contentY - originY)
        onOriginYChanged: root.follow()
        Component.onCompleted: model = root.grid.items

        delegate: Cell {
            width: root.pitch.width
            height: root.pitch.height
            label: Words.named(object.text.trim() || (root.names[object.look.name] ?? ""),
                               Words.place(object.look.row, object.look.column))
            fontSize: root.grid.look.fontSize
            marker: root.grid.look.marker
            shape: root.drawingOf(object.picture, object.look.colour)
        }
    }

    Rectangle {
        x: parent.width - 18
        y: 20 + cells.visibleArea.yPosition * (parent.height - 40)
        width: 10
        height: cells.visibleArea.heightRatio * (parent.height - 40)
        radius: 5
        visible: cells.contentHeight > cells.height
        color: Theme.faintInk
    }
}
