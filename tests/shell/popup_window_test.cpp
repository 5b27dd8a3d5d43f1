/*
 * Opens the exit popup of one game by keys or by a tap, then checks which button holds the
 * keyboard focus and whether the scene has changed. Focus is checked by object name, where an
 * empty name means that nothing holds it. Each Return or Escape is followed by settle(), so the
 * checks see the popup after it has opened or closed.
 */
#include "tests/support/keyboard_focus.h"
#include "tests/support/window_test.h"

using namespace testing;

namespace {

using PopupWindow = WindowTest;

TEST_F(PopupWindow, TheExitPopupOpenedByKeysTakesTheFocusAndGivesItBack) {
    openGame("tone-chain");
    const int game = sceneIndex();
    tabTo(window(), "btnExit");
    pressKey(Qt::Key_Return);
    settle();
    ASSERT_TRUE(isShown("popUpExitGame"));
    ASSERT_EQ(focusHolderName(window()), "btnCancel");
    // The dereference relies on the assertion above, which has already ended the test if nothing
    // holds the focus.
    QQuickItem &cancel = *focusHolder(window());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&cancel)->state().focused);
    QAccessibleInterface *popup = enclosingPopup(cancel);
    ASSERT_NE(popup, nullptr) << "the focus is in no dialog";
    EXPECT_EQ(popup->role(), QAccessible::Dialog);
    EXPECT_EQ(popup->text(QAccessible::Name), "Leave this game?");
    screenshot("exit-popup-by-keys");

    // The focus is on btnCancel, so this Return presses it and the focus goes back to the button
    // that opened the popup.
    pressKey(Qt::Key_Return);
    settle();
    EXPECT_FALSE(isShown("popUpExitGame"));
    EXPECT_EQ(focusHolderName(window()), "btnExit");

    // With the focus on btnExit again, Return reopens the popup without another tabTo().
    pressKey(Qt::Key_Return);
    settle();
    tabTo(window(), "btnExitGame");
    pressKey(Qt::Key_Return);
    settle();
    EXPECT_NE(sceneIndex(), game);
}

TEST_F(PopupWindow, EscapeInTheExitPopupActsAsCancel) {
    openGame("tone-chain");
    const int game = sceneIndex();
    tap("btnExit");
    ASSERT_TRUE(isShown("popUpExitGame"));
    pressKey(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(isShown("popUpExitGame"));
    EXPECT_EQ(sceneIndex(), game);
    EXPECT_TRUE(canTap("btnstart"));
}

// A ring on the first key of a picker would look like a hint to a student who taps.
TEST_F(PopupWindow, APopupOpenedByATapTakesNoFocusWithoutAnAssistiveTool) {
    ToldEvents::stopListening();
    openGame("tone-chain");
    tap("btnExit");
    settle();
    ASSERT_TRUE(isShown("popUpExitGame"));
    EXPECT_EQ(focusHolderName(window()), "");

    // Keys bring the focus back into the popup that they open.
    tap("btnCancel");
    tabTo(window(), "btnExit");
    pressKey(Qt::Key_Return);
    settle();
    EXPECT_EQ(focusHolderName(window()), "btnCancel");
}

} // namespace
