/*
 * Follows voice-answer through its cycle: the question plays, the microphone window opens, the
 * answer is reviewed and then uploaded, and the next question begins. The tests drive the app's
 * clock with wait() and steer the fake microphone, sound and server between steps, so the moment
 * of each change matters. They pin down when recordings open and close, which time is reported,
 * and that levels and sessions go out once and in order.
 */
#include "tests/activities/voice-answer/speaker.h"

using namespace testing;

namespace {

using VoiceAnswer = Speaker<AppTest>;

TEST_F(VoiceAnswer, AnEarlyStopFreezesTheTimeAndUploadsTheRecording) {
    startPlaying();
    EXPECT_FALSE(object<Picture>("image").image().isNull());
    EXPECT_FALSE(canTap("btnStart")) << "while the question plays";
    EXPECT_EQ(microphone->openRecordings, 0);
    awaitWindow();
    // The window opens when the question ends, so the clock then reads about the length of the
    // first sound.
    EXPECT_NEAR(now(), sound->played.at(0).length, 0.05);
    EXPECT_TRUE(canTap("btnStart"));

    wait(3.5F);
    tap("btnStart");
    EXPECT_EQ(microphone->openRecordings, 0);
    // The stop froze the time at 3.5 seconds, shown as 0:03, and a long stay in the review must
    // not add to it.
    wait(20);
    EXPECT_EQ(text("txtTimeRecordSubmit"), "0:03");
    tap("btnSubmit");
    // The upload leaves about two seconds after the press: nothing at 1.9, sent by 2.2. The helper
    // handIn() waits 2.1 for the same reason.
    wait(1.9F);
    EXPECT_THAT(server.levelForms(), IsEmpty());
    wait(0.3F);

    const practice::Received form = server.lastLevelForm();
    EXPECT_THAT(
        form,
        HasFields({{"course_level_id", "1001"}, {"time", "3"}, {"session_log_id", "0"}, {"new_session", "true"}}));
    EXPECT_THAT(*form.field("record"), FieldsAre(_, _, "fileRecord.wav", "audio/x-wav"));
    EXPECT_EQ(uploadedSamples(), QByteArray::fromHex("ff1f 01e0"));
    EXPECT_EQ(text("txtLevel"), "Elementary - Level: 2");
}

TEST_F(VoiceAnswer, AFullWindowIsSavedOnceAndItsTimeRunsOnToTheSubmit) {
    startPlaying();
    waitFor("popUpReviewSubmit");
    const QString file = app->engine.dataFile("fileRecord.wav");
    // Removing the file proves that it was saved before the review, and its absence later that it
    // is not saved again.
    ASSERT_TRUE(QFile::remove(file));
    wait(3.5F);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_THAT(text("txtTimeRecordSubmit"), AnyOf("0:08", "0:09"));
    handIn();
    // Nobody stopped this window, so the time was not frozen and goes on counting until the form
    // is made.
    EXPECT_THAT(server.lastLevelForm(), HasFields({{"time", "13"}}));
}

TEST_F(VoiceAnswer, WithoutARecordingNothingIsSentAndTheWindowIsTakenAgain) {
    startPlaying();
    answer();
    microphone->voice = {0, 0};
    answer();
    EXPECT_THAT(text("txtAlert"), HasText("Nothing was recorded"));
    // Changed while the alert is still up, because closing it leads to the next window. The same
    // order is kept below when the microphone comes back.
    microphone->isPluggedIn = false;
    tap("btnClose");
    answer();
    EXPECT_THAT(text("txtAlert"), HasText("Microphone not found."));
    // Only the first answer was sent; the silent take and the one without a microphone added
    // nothing.
    EXPECT_THAT(server.levelForms(), SizeIs(1));

    microphone->isPluggedIn = true;
    microphone->voice = {1};
    tap("btnClose");
    answer(2.5F);
    EXPECT_EQ(uploadedSamples(), QByteArray::fromHex("ff7f"));
    // The time is that of the last take alone, 2.5 seconds cut to 2, without the failed takes
    // before it. The session is no longer new because the first level has already been sent.
    EXPECT_THAT(server.lastLevelForm(), HasFields({{"time", "2"}, {"new_session", "false"}}));
}

TEST_F(VoiceAnswer, ALevelWithoutTimeGoesStraightToTheReviewYetCanBeAnswered) {
    editLevels([](QJsonObject &level) { level["time_level"] = 0; });
    startPlaying();
    microphone->voice = {};
    // The limit allows only a tenth of a second beyond the question, so no recording window can
    // fit in between.
    waitFor("popUpReviewSubmit", sound->played.at(0).length + 0.1F);
    // Handing in without a recording raises the alert, and closing it opens a window after all,
    // which answer() then waits for.
    handIn();
    microphone->voice = {1};
    tap("btnClose");
    answer();
    EXPECT_THAT(server.levelForms(), SizeIs(1));
}

TEST_F(VoiceAnswer, TheNextWindowWaitsUntilItsQuestionHasPlayedOrFailed) {
    startPlaying();
    // The first question is already under way, so the stall hits the sound of the second.
    server.inject(".mp3", Fault::stall());
    answer();
    wait(15);
    EXPECT_EQ(microphone->openRecordings, 0);
    EXPECT_EQ(text("txtTimeRecord"), "00:00");
    server.heal();
    awaitWindow();
    // The window is measured from the moment the delayed question started to play, not from the
    // end of the stall.
    EXPECT_NEAR(now() - sound->played.at(1).at, sound->played.at(1).length, 0.05);

    server.inject(".mp3", Fault::status(404));
    answer();
    wait(0.1F);
    // A question that cannot be loaded counts as over, and the window opens at once.
    EXPECT_EQ(microphone->openRecordings, 1);
}

TEST_F(VoiceAnswer, ASubmitPressedBeforeTimeUpGoesOutOnceAndBeforeTheSession) {
    options()->sessionTime = 10;
    startPlaying();
    server.inject("submit-level", Fault::status(500));
    awaitWindow();
    // Stops and submits at second 9, so the two seconds before the upload run across the end of
    // the session at second 10.
    answer(9 - now());
    // The level was answered with status 500, and the session has to wait until a retry has
    // delivered it.
    EXPECT_THAT(server.sessionForms(), IsEmpty());
    tap("btnRetry");
    EXPECT_THAT(server.levelForms(), SizeIs(1));
    EXPECT_THAT(uploadedSamples(), SizeIs(4));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"session_log_id", "501"}, {"completed", "false"}})));
    // Time was up, so no second question is played after the retry.
    EXPECT_THAT(sound->played, SizeIs(1));
}

TEST_F(VoiceAnswer, TheMicrophoneRestsOnSuspensionAndClosesAtTimeUpAndOnLeaving) {
    options()->sessionTime = 5;
    options()->language = "tr";
    startPlaying();
    awaitWindow();
    // Suspending pauses the open recording instead of ending it, and resuming lets it go on.
    app->engine.setSuspended(true);
    EXPECT_TRUE(microphone->isPaused);
    app->engine.setSuspended(false);
    EXPECT_FALSE(microphone->isPaused);
    waitFor("popUpComplete");
    settle();
    EXPECT_EQ(microphone->openRecordings, 0);
    EXPECT_THAT(server.levelForms(), IsEmpty());
    EXPECT_THAT(text("txtSession"), HasText("Current Score: 0"));
    tap("btnDoneSession");
    EXPECT_EQ(sceneIndex(), scenes::gameList);

    // The second round leaves in the middle of a window, the other way in which a recording must
    // be closed.
    startPlaying();
    awaitWindow();
    tap("btnExit");
    tap("btnExitGame");
    EXPECT_EQ(microphone->openRecordings, 0);
}

TEST_F(VoiceAnswer, ACompletedCourseEndsTheSessionOnceAndTheNextTakesItsOwnLogId) {
    options()->levelsPerCourse = 1;
    startPlaying();
    answer();
    // A long stay on the completed course must not report the session a second time.
    wait(30);
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"completed", "true"}})));
    EXPECT_TRUE(app->shell.isAnyGameComplete());
    tap("btnNextCourse");
    EXPECT_FALSE(app->shell.isAnyGameComplete());
    answer();
    // The next course starts a session of its own, with a new log id and marked as new again.
    EXPECT_THAT(server.lastLevelForm(),
                HasFields({{"subgame_course_id", "102"}, {"session_log_id", "502"}, {"new_session", "true"}}));
}

TEST_F(VoiceAnswer, TheSceneStaysIdleUnlessItWasLaunched) {
    openGame("voice-answer");
    // Loading the scene by its index skips the launch from the game list, so it has no game to
    // start.
    app->engine.loadScene(sceneIndex());
    settle();
    EXPECT_FALSE(canTap("btnStart"));
    wait(10);
    EXPECT_EQ(text("txtTime"), "0:00");
    EXPECT_THAT(sound->played, IsEmpty());
}

} // namespace
