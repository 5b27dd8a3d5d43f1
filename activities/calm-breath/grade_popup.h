#pragma once

#include "activities/calm-breath/rules.h"
#include "engine/scene.h"
#include "engine/toggle.h"

namespace calm_breath {

// Asks how long the student followed the exercise: one of four grades.
class GradePopup {
public:
    GradePopup(Scene &scene, const QString &game_lang);
    Q_DISABLE_COPY_MOVE(GradePopup)

    void open() { popUpOption.play("popupOption_start"); }
    void close() { popUpOption.play("popupOption2_Back"); }
    // The points of the chosen grade, if there is one. It switches the toggles off.
    std::optional<int> takeScore();

    Popup popUpOption;
    Text txtTitleOption{popUpOption, "txtTitleOption"};
    ToggleGroup toggleGroup;
    std::array<Toggle, gradeScores.size()> options{{{popUpOption, "txtOption1", &toggleGroup},
                                                    {popUpOption, "txtOption2", &toggleGroup},
                                                    {popUpOption, "txtOption3", &toggleGroup},
                                                    {popUpOption, "txtOption4", &toggleGroup}}};
    Button btnOptionChoice{popUpOption, "btnOptionChoice"};
};

} // namespace calm_breath
