/*
 * Plays voice-answer with a real window, using the same speaker steps as the windowless tests:
 * once across the end of a course, and once to take a picture of each stage up to the alert for an
 * empty recording.
 */
#include "tests/activities/voice-answer/speaker.h"
#include "tests/support/window_test.h"

using namespace testing;

namespace {

using VoiceAnswerWindow = Speaker<WindowTest>;

TEST_F(VoiceAnswerWindow, TwoLevelsASessionEndAndANextCourse) {
    options()->levelsPerCourse = 2;
    startPlaying();
    answer();
    answer();
    tap("btnNextCourse");
    answer();
    EXPECT_THAT(server.levelForms(), SizeIs(3));
    // The second course has one of its two levels answered and so reports no session yet.
    EXPECT_THAT(server.sessionForms(), SizeIs(1));
}

TEST_F(VoiceAnswerWindow, Gallery) {
    options()->firstLevel = 10;
    openGame("voice-answer");
    screenshot("voice-answer-start");
    tap("btnStart");
    wait(0.5F);
    screenshot("voice-answer-question");
    // Emptied before the window opens, so that handing in ends at the alert.
    microphone->voice = {};
    awaitWindow();
    wait(4.5F);
    screenshot("voice-answer-recording");
    tap("btnStart");
    screenshot("voice-answer-review");
    handIn();
    screenshot("voice-answer-nothing-recorded");
}

} // namespace
