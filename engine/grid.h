#pragma once

#include "engine/objects.h"

// How a grid places its items.
struct GridLayout {
    enum class Constraint {
        Columns,      // `count` items to a row, filled row by row
        Rows,         // `count` rows, filled row by row
        RowsDownward, // `count` rows, filled column by column
        Free          // the controller sets the grid's size and each item's position and size
    };

    Constraint constraint = Constraint::Columns;
    int count = 1;
    QSizeF cellSize{100, 100};
    QSizeF spacing{0, 0};
};

// Items made at run time. At the end of the frame it lays them out, takes the size that just holds them, and
// hands them to its view. An item that it lays out has the looks "row" and "column", counted from 1, so that items
// that look alike have names that tell them apart. An item may clear the grid from its own tap handler.
class Grid : public SceneObject {
    Q_OBJECT
    Q_PROPERTY(QObjectList items READ published NOTIFY itemsChanged)

public:
    Grid(SceneObject &parent, const QString &name, GridLayout initial = {}, AnimatorStates animator = {});

    // Further arguments go to the item's constructor, after its parent and its name.
    template <class Item = Button, class... Arguments> Item &add(Arguments &&...arguments) {
        auto *item = new Item(*this, QString(), std::forward<Arguments>(arguments)...);
        adopt(item);
        return *item;
    }
    void clear();

    int count() const { return static_cast<int>(items.size()); }
    Button &at(int index) const { return *items.at(index); }

    void setLayout(const GridLayout &value);
    const GridLayout &layout() const { return rules; }

    // Where the layout shows an item, counted from 0, in a grid of the items there are now.
    struct Place {
        int row = 0;
        int column = 0;
    };
    Place placeOf(int index) const;

    QObjectList published() const { return onScreen; }

signals:
    void itemsChanged();

private:
    struct Shape {
        int rows = 0;
        int columns = 0;
        bool downward = false;
    };
    Shape shape() const;
    void adopt(Button *item);
    void publish();
    void arrange();

    GridLayout rules;
    std::vector<Button *> items; // QObject children
    std::vector<Button *> retired;
    QObjectList onScreen;
    bool isChanged = false;
};
