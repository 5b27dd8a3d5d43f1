#pragma once

// The lists made from a level's criteria. A criterion without words is left out of them.

#include "activities/rated-motion/level.h"
#include "engine/grid.h"
#include "engine/toggle.h"

namespace rated_motion {

using Criteria = std::vector<APIServer::performance>;

// A text to read, with a button that closes it. NotePopup.qml shows it.
struct NotePopup {
    NotePopup(SceneObject &parent, const QString &name, const QString &textName, const QString &buttonName)
        : popup(parent, name), words(popup, textName), button(popup, buttonName) {
        popup.closesOn(button);
    }

    void open(const QString &text) {
        words.setText(text);
        popup.open();
    }

    Popup popup;
    Text words;
    Button button;
};

// Where the posture and the force list differ.
struct OptionLayouts {
    GridLayout few; // up to four criteria
    GridLayout many;
};
constexpr OptionLayouts postureLayouts{.few = {.count = 2, .cellSize = {350, 90}},
                                       .many = {.count = 1, .cellSize = {600, 135}, .spacing = {0, -40}}};
constexpr OptionLayouts forceLayouts{.few = {.count = 2, .cellSize = {350, 90}, .spacing = {60, -10}},
                                     .many = {.count = 1, .cellSize = {500, 90}}};

// Options of which the trainer chooses one. Each has a button that shows its whole wording in `criterion`.
class OptionList {
public:
    OptionList(SceneObject &parent, const QString &name, const OptionLayouts &own, NotePopup &criterion)
        : layouts(own), popupIntruction(criterion), grid(parent, name) {}

    // Builds the options anew, with none chosen.
    void showText(const Criteria &criteria);

    // The chosen option's.
    std::optional<int> percent;

private:
    const OptionLayouts layouts;
    NotePopup &popupIntruction;
    ToggleGroup toggleGroup;
    Grid grid;
};

// Criteria to read, under a heading. It is hidden while there are none.
class ContentPerformance {
public:
    ContentPerformance(SceneObject &parent, const QString &name) : grid(parent, name, {.cellSize = {620, 84}}) {}

    void showText(const QString &heading, const Criteria &criteria);

private:
    Button &addLine(const QString &text);

    Grid grid;
};

} // namespace rated_motion
