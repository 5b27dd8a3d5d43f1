/*
 * Plays tone-chain in a window, first through a level, a course and the end of a session, then for
 * screenshots. The galleries steer the game into each state with chosen levels and server faults,
 * so the order of their steps matters: every picture builds on the state that the one before it
 * left.
 */
#include "tests/games/memory/tone-chain/player.h"
#include "tests/support/window_test.h"

using namespace testing;

namespace {

using ToneChainWindow = ToneChainPlayer<WindowTest>;

TEST_F(ToneChainWindow, ALevelASessionEndAndANextCourse) {
    options()->levelsPerCourse = 1;
    options()->firstLevel = 3;
    openGame("tone-chain");
    tap("btnstart");
    winLevel();
    tap("btnNextCourse");
    tap("btnNextLevel");
    answerRight();
    tap("btnStopGame");
    tap("btnDoneSession");

    EXPECT_EQ(sceneIndex(), scenes::gameList);
    // Six right answers at 10 points give 60. The single one in the next course gives 10.
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "60"}}), HasFields({{"score", "10"}})));
    EXPECT_THAT(server.sessionForms(), SizeIs(2));
}

TEST_F(ToneChainWindow, Gallery) {
    options()->firstLevel = 13;
    openGame("tone-chain");
    tap("btnstart");
    // The first item sounds after 4.5 seconds, so this catches it just as it plays.
    wait(4.6F);
    screenshot("tone-chain-listening");
    waitFor("popUpChoice");
    const QStringList values = rightValues();
    // Three slots are filled with whatever the pickers offer at these places. A slot is still
    // empty afterwards, so Submit brings up the alert that is pictured as incomplete.
    for (int slot = 0; slot < 3; ++slot) {
        tap(QString("choice%1").arg(slot + 1));
        screenshot(QString("tone-chain-picker-%1").arg(slot + 1));
        tap(QStringList{"scrollNumber[9]", "scrollColor[6]", "scrollAphabets[0]"}[slot]);
    }
    screenshot("tone-chain-slots");
    tap("btnstart");
    screenshot("tone-chain-incomplete");
    tap("btnClose");
    submit(values);
    screenshot("tone-chain-right");

    options()->firstLevel = 8; // two sums
    openGame("tone-chain");
    tap("btnstart");
    waitFor("popUpChoice");
    screenshot("tone-chain-empty-slots"); // slots of one kind, that look alike
    tap("choice1");
    tapItem("keys", "1");
    screenshot("tone-chain-keypad");
}

// The popups that all games share.
TEST_F(ToneChainWindow, GalleryOfTheCycle) {
    options()->levelsPerCourse = 1;
    openGame("tone-chain");
    tap("btnExit");
    screenshot("cycle-exit");
    tap("btnCancel");

    tap("btnstart");
    // This fault lasts until heal(), so the connection stays lost while the win waits to be sent.
    server.inject("heath-check", Fault::status(503), practice::Server::always);
    winLevel();
    screenshot("cycle-connection-lost");
    tap("btnExit");
    screenshot("cycle-exit-unsent");
    tap("btnCancel");
    server.heal();
    settle();
    screenshot("cycle-connection-back");
    // The stalled post keeps the loading sign up long enough for its picture.
    server.inject("submit-level", Fault::stall());
    tap("btnRetry");
    screenshot("cycle-loading");
    server.heal();
    settle();
    screenshot("cycle-session");
    tap("btnNextCourse");
    screenshot("cycle-level");
    tap("btnNextLevel");
    // The second course is won as well, and this time the session is closed from its popup to
    // reach the end of the class.
    winLevel();
    tap("btnDoneSession");
    screenshot("cycle-end-of-class");
    tap("btnEndClass");

    editLevels([](QJsonObject &level) { level.remove("rounds"); });
    openGame("tone-chain", 2);
    screenshot("cycle-unplayable");
}

} // namespace
