/*
 * Plays photo-task in a window and reaches its controls by taps, by an assistive tool's actions
 * and by keys. Each way has to end in the same posted option, so the forms on the server are
 * compared rather than the look of the popup. The gallery takes screenshots from the prompts to a
 * level without a picture.
 */
#include "engine/toggle.h"
#include "tests/activities/photo-task/player.h"
#include "tests/support/keyboard_focus.h"
#include "tests/support/window_test.h"

#include <QAccessible>

using namespace testing;

namespace {

using PhotoTaskWindow = PhotoTaskPlayer<WindowTest>;

TEST_F(PhotoTaskWindow, APhotoATrainerAndANextCourse) {
    options()->levelsPerCourse = 1;
    startPlaying();
    takePhoto();
    tap("txtOption2");
    submit();
    tap("btnNextCourse");
    signInTrainer();
    tap("txtOption3");
    submit();
    tap("btnDoneSession");
    tap("btnEndClass");

    EXPECT_EQ(sceneIndex(), scenes::gameList);
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"option", "2"}}), HasFields({{"option", "3"}})));
}

TEST_F(PhotoTaskWindow, AChoiceToggledByAnAssistiveToolIsTheOneSubmitted) {
    startPlaying();
    takePhoto();
    tap("txtOption2");
    // Option 2 was tapped first, so the form shows whether the tool's choice really replaces it.
    act("txtOption1", QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(object<Toggle>("txtOption1").isOn());
    submit();
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"option", "1"}})));
}

// Tab goes round the rating popup alone, and as it closes the focus is told on a control in sight, never on one of
// its own choices.
TEST_F(PhotoTaskWindow, ARatingIsChosenAndSubmittedByKeys) {
    startPlaying();
    takePhoto();
    const Tabbed tabbed = tabAround(window(), 12);
    EXPECT_THAT(tabbed.popups, Each(QString("popUpOption")));
    tabTo(window(), "txtOption2");
    pressKey(Qt::Key_Space);
    tabTo(window(), "btnSubmit");
    // Forgets what was announced while tabbing, so that the list below holds just what is told
    // from the submit on.
    told.clear();
    pressKey(Qt::Key_Return);
    // The same wait as in submit(), written out because the button is pressed by key here.
    wait(2.1F);
    settle();
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"option", "2"}})));
    EXPECT_EQ(focusHolderName(window()), "btnExit");
    EXPECT_THAT(told.namesOf(QAccessible::Focus), ElementsAre("btnExit"));
}

TEST_F(PhotoTaskWindow, Gallery) {
    options()->firstLevel = 13;
    // Counts down so that the loop ends with subgame 0 open, and the rest of the gallery goes on
    // from there.
    for (int subgame = 3; subgame >= 0; --subgame) {
        openGame("photo-task", 0, subgame);
        screenshot(QString("photo-task-prompt-%1").arg(subgame + 1));
    }
    // The camera now sees the prompt's own picture, which then appears in the camera and photo
    // screenshots.
    cameras->pictures[0] = object<Picture>("image").image();
    tap("btnStart");
    wait(1);
    screenshot("photo-task-go");
    tap("btnStart");
    screenshot("photo-task-trainer");
    tap("btnSkip");
    screenshot("photo-task-camera");
    tap("btnCapture");
    screenshot("photo-task-photo");
    tap("btnNextOption");
    screenshot("photo-task-options");
    tap("btnBackPopUpOtion");
    // Refused before btnCapture is pressed, so that the popup shows its state without a camera.
    cameras->isAllowed = false;
    tap("btnCapture");
    screenshot("photo-task-no-camera");

    // The trainer's way on to a level that has no picture.
    editLevels([](QJsonObject &level) { level.remove("image"); });
    tap("btnClosePopUpCapture");
    signInTrainer();
    submit();
    screenshot("photo-task-no-picture");
}

} // namespace
