#include "tests/games/memory/digit-flash/player.h"
#include "tests/support/keyboard_focus.h"
#include "tests/support/window_test.h"

#include <QAccessible>

using namespace testing;

namespace {

using DigitFlashWindow = DigitFlashPlayer<WindowTest>;

TEST_F(DigitFlashWindow, ALevelASessionEndAndANextCourse) {
    options()->levelsPerCourse = 1;
    startPlaying();
    winLevel();
    tap("btnNextCourse");
    tap("btnNextLevel");
    answerRight(0);
    tap("btnStopGame");
    tap("btnDoneSession");

    EXPECT_EQ(sceneIndex(), scenes::gameList);
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "60"}}), HasFields({{"score", "10"}})));
}

// The verdict goes away by itself, so it is told as an alert, and the focus moves into it to have it spoken. The
// focus is never lost: while a new number flashes, only Exit takes keys, and it has the focus.
TEST_F(DigitFlashWindow, AVerdictSubmittedByKeysIsAnAlertThatHasTheFocusUntilItGoes) {
    startPlaying();
    awaitSlots();
    QStringList wrong = server.level()["rounds"][0]["slot_values"].toVariant().toStringList();
    wrong[0] += "1";
    for (int slot = 0; slot < wrong.size(); ++slot) fillSlot(slot, wrong[slot]);
    tabTo(window(), "btnstart");
    told.clear();
    pressKey(Qt::Key_Return);
    settle();
    ASSERT_TRUE(isShown("popUpCorrect"));
    ASSERT_EQ(focusHolderName(window()), "btnNext");
    QAccessibleInterface *popup = enclosingPopup(*focusHolder(window()));
    ASSERT_NE(popup, nullptr) << "the focus is in no alert";
    EXPECT_EQ(popup->role(), QAccessible::AlertMessage);
    EXPECT_EQ(popup->text(QAccessible::Name), "INCORRECT!!! 0");
    screenshot("digit-flash-verdict-by-keys");

    waitUntil([this] { return !isShown("popUpCorrect"); }, 60, 0.25F);
    EXPECT_EQ(focusHolderName(window()), "btnExit");
    waitUntil([this] { return canTap("btnstart"); }, 60, 0.25F);
    EXPECT_EQ(focusHolderName(window()), "btnExit");
    EXPECT_THAT(told.namesOf(QAccessible::Focus), ElementsAre("btnNext", "btnExit"));
}

// Start takes no keys once it is pressed, and the focus moves on to Stop, after it.
TEST_F(DigitFlashWindow, StartPressedByKeysHandsTheFocusToTheControlAfterIt) {
    openGame("digit-flash");
    tabTo(window(), "btnstart");
    told.clear();
    pressKey(Qt::Key_Return);
    settle();
    ASSERT_FALSE(canTap("btnstart"));
    EXPECT_EQ(focusHolderName(window()), "btnStopGame");
    EXPECT_THAT(told.namesOf(QAccessible::Focus), ElementsAre("btnStopGame"));
}

// Exit floats above the keypad, but Tab goes round the keypad alone.
TEST_F(DigitFlashWindow, TabGoesRoundTheKeypadAlone) {
    startPlaying();
    awaitSlots();
    tap("choice1");
    const Tabbed tabbed = tabAround(window(), 30);
    EXPECT_THAT(tabbed.popups, Each(QString("popUpChoiceAnswer")));
    EXPECT_THAT(tabbed.holders,
                IsSupersetOf({QString("btnKeypadClear"), QString("btnKeypadDone"), QString("keys[0]")}));
}

TEST_F(DigitFlashWindow, Gallery) {
    options()->firstLevel = 5;
    startPlaying();
    random->script = {-232, 19, 587, -275};
    waitFor("txtNumber");
    screenshot("digit-flash-top-left");
    wait(2.1F);
    screenshot("digit-flash-bottom-right");
    awaitSlots();
    screenshot("digit-flash-two-slots");

    options()->firstLevel = 13;
    startPlaying();
    awaitSlots();
    fillSlot(0, "12");
    fillSlot(1, "100");
    screenshot("digit-flash-seven-slots");
    tap("choice3");
    screenshot("digit-flash-keypad");
}

} // namespace
