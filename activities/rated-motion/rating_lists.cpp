/*
 * Fills grids from a level's criteria: one list to choose from and one to read. Tapping an option
 * stores its percent in OptionList::percent, where the owner reads it. Both showText() methods
 * empty the grid first, so they can be called again for each level.
 */
#include "activities/rated-motion/rating_lists.h"

namespace rated_motion {

void OptionList::showText(const Criteria &criteria) {
    percent.reset();
    grid.clear();
    // Criteria without words count here too: five of them, one blank, still get the `many` layout.
    grid.setLayout(criteria.size() > 4 ? layouts.many : layouts.few);
    for (const APIServer::performance &criterion : criteria) {
        if (criterion.content.isEmpty()) continue;
        Toggle &option = grid.add<Toggle>(&toggleGroup);
        option.setText(criterion.content);
        // Copies the percent, since `criterion` refers into the caller's vector, which a later
        // reply can replace.
        option.onTap([this, chosen = criterion.percent] { percent = chosen; });

        auto *details = new Button(option, QString()); // a QObject child of its option
        details->setObjectName(option.objectName() + ".details");
        details->onTap([this, content = criterion.content] { popupIntruction.open(content); });
        option.setLook("details", QVariant::fromValue<QObject *>(details));
    }
}

void ContentPerformance::showText(const QString &heading, const Criteria &criteria) {
    grid.clear();
    grid.setVisible(!criteria.empty());
    addLine(heading).setLook("heading", true);
    for (const APIServer::performance &criterion : criteria)
        if (!criterion.content.isEmpty()) addLine(criterion.content);
}

Button &ContentPerformance::addLine(const QString &text) {
    Button &line = grid.add();
    line.setText(text);
    line.setInteractable(false);
    return line;
}

} // namespace rated_motion
