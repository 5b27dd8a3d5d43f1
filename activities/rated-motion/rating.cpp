/*
 * Opens the panels for the level's type, checks what the trainer entered and then calls `submit`.
 * A descriptive level starts at force when it has no posture criteria, and ends at posture when it
 * has no force criteria. The entries stay in the input and the lists until clear(), so addTo() can
 * read them after the submit.
 */
#include "activities/rated-motion/rating.h"

namespace rated_motion {
namespace {

constexpr auto chooseOption = "Choose Option";

} // namespace

Rating::Rating(GameFrame &frame, const APIServer::dataRoundMoves &current, std::function<void()> onRated)
    : scene(frame.scene), alert(frame.alert), level(current), submit(std::move(onRated)) {
    txtnumber.setPlaceholder("input number");
    btnNumericalOption.onTap(this, &Rating::actionNumericalOption);
    btnDescriptiveOption1.onTap(this, &Rating::actionDescriptiveOption1);
    btnDescriptiveOption2.onTap(this, &Rating::actionDescriptiveOption2);
    for (Button *button : {&btnClearNumerical, &btnClearPosture, &btnClearForce})
        button->onTap(this, &Rating::clear);
}

void Rating::showPopuptypeGame() {
    if (level.type == "numerical") {
        txtInstructionNumerical.setText(level.label);
        panelNumerical.play("popUpOption3");
    } else if (level.type == "descriptive") {
        txtDescriptionPosture.setText(level.posture_instruction);
        txtDescriptionForce.setText(level.force_instruction);
        scripPosture.showText(level.posture_performance);
        scripForce.showText(level.force_performance);
        // Without force criteria this panel is the last one, and actionDescriptiveOption1()
        // submits from it.
        btnDescriptiveOption1.setText(level.force_performance.empty() ? "Submit" : "Next");
        (level.posture_performance.empty() ? panelDescriptive2 : panelDescriptive1).play("popUpOption3");
    } else {
        submit();
    }
}

void Rating::clear() {
    // Closes all three, so that it need not know which one is open.
    for (Popup *panel : {&panelNumerical, &panelDescriptive1, &panelDescriptive2}) panel->play("popUpOption3-Back");
    txtnumber.setText({});
    scripPosture.percent.reset();
    scripForce.percent.reset();
}

// Fields that the level's type does not ask for are sent as well: a numerical rating of 85 goes
// out as 0, 0 and "85".
void Rating::addTo(Form &form) const {
    form.add("posture_percent", scripPosture.percent.value_or(0))
        .add("force_percent", scripForce.percent.value_or(0))
        .add("numerical_number", txtnumber.text());
}

void Rating::actionNumericalOption() {
    // "101" or an empty input brings the alert and leaves the panel open for another try.
    if (isValidNumber(txtnumber.text())) return submit();
    alert.show(level.label + " must be greater than or equal to 0 and less than or equal to 100");
}

void Rating::actionDescriptiveOption1() {
    // Asks whether an option was chosen, not for its value, so a chosen 0 percent passes.
    if (!scripPosture.percent) return alert.show(chooseOption);
    if (level.force_performance.empty()) return submit();
    panelDescriptive1.play("popUpOption3-Back");
    panelDescriptive2.play("popUpOption3");
}

void Rating::actionDescriptiveOption2() {
    if (!scripForce.percent) return alert.show(chooseOption);
    submit();
}

} // namespace rated_motion
