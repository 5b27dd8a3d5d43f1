/*
 * Plays photo-task without a window, moving its clock with wait() and reading the results from the
 * controls and from the forms that the practice server received. The option popup is reached by a
 * photo or by a trainer's sign-in, and a level is posted two seconds after btnSubmit. A session
 * form follows when the time is up or the course is completed. Options, cameras and faults are set
 * before the step that meets them, since much of what is tested depends on whether the clock, a
 * delay or an answer comes first.
 */
#include "engine/files.h"
#include "shell/subgame_list.h"
#include "tests/activities/photo-task/player.h"

using namespace testing;

namespace {

class PhotoTask : public PhotoTaskPlayer<AppTest> {
public:
    QImage picture(const QString &name) { return object<Picture>(name).image(); }
    // A null image stands for a form without a photo, which is how the tests tell a trainer's
    // rating from a photographed one. Bytes that cannot be read as a PNG give a null image too.
    QImage uploadedPhoto() {
        const practice::Received form = server.lastLevelForm();
        return form.field("image") ? QImage::fromData(form.field("image")->value, "PNG") : QImage();
    }
    // The activity's copy of the last photo on disk. It holds the same bytes as the upload and is
    // gone once the next visit has opened.
    QString snapshotFile() { return app->engine.dataFile("Assets0.png"); }
};

TEST_F(PhotoTask, APhotoIsRequiredWithoutATrainerAndUploadedWithTheOption) {
    options()->sessionTime = 90;
    openGame("photo-task");
    const QImage firstPrompt = picture("image");
    EXPECT_FALSE(firstPrompt.isNull());
    // Time spent on the prompt before btnStart is not counted, so the full 90 seconds still show.
    wait(3);
    EXPECT_EQ(text("txtTime"), "01:30");
    tap("btnStart");
    wait(0.9F);
    // The running clock rounds down: 90 - 0.9 leaves 89.1 seconds, shown as 1:29. It also drops
    // the leading zero that stood there before the start.
    EXPECT_EQ(text("txtTime"), "1:29");

    openCamera();
    tap("btnNextOption");
    EXPECT_EQ(text("txtAlert"), "Get photo");
    tap("btnClose");
    tap("btnCapture");
    tap("btnNextOption");
    tap("txtOption3");
    tap("btnSubmit");
    // Brackets the two seconds between btnSubmit and the post: nothing has arrived after 1.9
    // seconds, and the form is there after 2.1.
    wait(1.9F);
    EXPECT_THAT(server.levelForms(), IsEmpty());
    wait(0.2F);
    settle();

    // The first level has no session yet, so it sends id 0 and asks for a new one. The next level
    // below sends the id 501 that came of it and asks for none.
    const practice::Received form = server.lastLevelForm();
    ASSERT_THAT(form, HasFields({{"subgame_course_id", "101"},
                                 {"course_level_id", "1001"},
                                 {"option", "3"},
                                 {"session_log_id", "0"},
                                 {"new_session", "true"}}));
    // PNG loses nothing, so the decoded upload can be compared with the camera's picture pixel by
    // pixel.
    EXPECT_EQ(uploadedPhoto(), cameras->pictures[0]);
    EXPECT_EQ(form.field("image")->fileName + ' ' + form.field("image")->contentType, "newPhoto.jpg image/png");
    EXPECT_EQ(readFile(snapshotFile()), form.field("image")->value);
    EXPECT_EQ(text("txtLevel"), "Elementary - Level: 2");
    EXPECT_NE(picture("image"), firstPrompt);
    EXPECT_THAT(sound->names(), ElementsAre(HasText("handson-01.mp3"), HasText("handson-01.mp3")));

    // The next level keeps the option, but not the photo.
    signInTrainer();
    submit();
    EXPECT_THAT(server.lastLevelForm(),
                HasFields({{"option", "3"}, {"session_log_id", "501"}, {"new_session", "false"}}));
    EXPECT_TRUE(uploadedPhoto().isNull());
}

TEST_F(PhotoTask, ATrainerVouchesForOneRatingOnly) {
    startPlaying();
    signInTrainer("wrong");
    EXPECT_EQ(text("txtAlert"), "Wrong trainer name or password.");
    tap("btnClose");
    signInTrainer();
    EXPECT_THAT(server.received("trainer-login").back(), HasFields({{"username", "Coach"}}));
    // Going back keeps the trainer's word: btnNextOption opens the options again without a photo.
    // Closing them with btnCloseOption gives it up.
    tap("btnBackPopUpOtion");
    tap("btnNextOption");
    tap("btnCloseOption");

    // A sign-in that is answered after its popup was left opens nothing.
    server.inject("trainer-login", Fault::stall());
    // The request is sent but stays unanswered, so btnSkip leaves the popup while the sign-in is
    // still under way.
    signInTrainer();
    tap("btnSkip");
    server.heal();
    settle();
    tap("btnNextOption");
    // The alert shows two things: the late answer neither opened the options nor vouched for the
    // level, and the earlier sign-in no longer counts.
    EXPECT_EQ(text("txtAlert"), "Get photo");

    openGame("photo-task");
    // The name is remembered for the next visit, in lower case although "Coach" was typed. Nothing
    // follows the slash because the password is not kept.
    EXPECT_EQ(text("txtusername") + '/' + text("txtpassword"), "coach/");
}

TEST_F(PhotoTask, ThePreviewFollowsTheActiveCameraAndTheLastPhotoIsKept) {
    startPlaying();
    openCamera();
    EXPECT_EQ(picture("planeCamera"), cameras->pictures[0]);
    tap("btnSwitch");
    EXPECT_EQ(picture("planeCamera"), cameras->pictures[1]);
    // Switching must stop the first camera, or both indexes would be listed here.
    EXPECT_THAT(cameras->running, ElementsAre(1));

    // A copy of its own, as the entry in pictures is replaced below.
    const QImage photo = cameras->pictures[1];
    tap("btnCapture");
    // The camera now sees something else, and the captured photo must not follow it.
    cameras->pictures[1] = TestCameras::plainPicture(Qt::red);
    frame();
    EXPECT_TRUE(isShown("ImageCapture") && !isShown("planeCamera"));
    EXPECT_EQ(picture("ImageCapture"), photo);
    // On a captured photo btnCapture goes back to the live preview, and the next press takes a new
    // photo, this time the red picture.
    tap("btnCapture");
    EXPECT_EQ(picture("planeCamera"), cameras->pictures[1]);
    tap("btnCapture");
    tap("btnClosePopUpCapture");

    signInTrainer();
    tap("btnBackPopUpOtion");
    // Coming back from the options shows the live preview, yet the red photo is still held and
    // goes out with the trainer's rating at the end.
    EXPECT_TRUE(isShown("planeCamera") && !isShown("ImageCapture"));
    tap("btnNextOption");
    submit();
    EXPECT_EQ(uploadedPhoto(), cameras->pictures[1]);
}

TEST_F(PhotoTask, WithoutAUsableCameraTheTrainersWayStillWorks) {
    // The first round has no camera at all, the second has one whose use is refused. Both must end
    // in the same message.
    for (const int count : {0, 1}) {
        // Each round needs a fresh app, and the cameras are changed after it has started and
        // before the game opens them.
        startApp();
        cameras->pictures.resize(count);
        cameras->isAllowed = false;
        startPlaying();
        openCamera();
        EXPECT_TRUE(isShown("txtNoCamera"));
        EXPECT_FALSE(canTap("btnCapture") || isShown("btnSwitch"));
        tap("btnClosePopUpCapture");
        signInTrainer();
        submit();
    }
    // The server's list runs on across startApp(), so it holds one form from each round.
    EXPECT_THAT(server.levelForms(), SizeIs(2));
}

TEST_F(PhotoTask, LeavingStopsTheCameraAndTheNextVisitStartsAfresh) {
    startPlaying();
    takePhoto();
    tap("txtOption2");
    // The visit is left within the two seconds before the post, so this rating must never arrive.
    tap("btnSubmit");
    tap("btnExit");
    tap("btnExitGame");
    EXPECT_EQ(sceneIndex(), scenes::courseList);
    EXPECT_THAT(cameras->running, IsEmpty());

    tap("list[0]");
    // Opening the game has removed the photo of the last visit, before anything is played.
    EXPECT_FALSE(QFile::exists(snapshotFile()));
    tap("btnStart");
    // Longer than the delay after btnSubmit, so a post left over from the first visit would have
    // arrived by now and would show up in levelForms() below.
    wait(3);
    signInTrainer();
    submit();
    // Option 1 is sent although option 2 was chosen on the last visit: the choice goes back to the
    // first one.
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"option", "1"}})));
    EXPECT_TRUE(uploadedPhoto().isNull());

    // The course is now begun, so it is resumed.
    openGame("photo-task");
    tap("btnExit");
    tap("btnExitGame");
    // The way in decides the way out: the first visit led back to the course list, a resumed
    // course leads to the subgame list.
    EXPECT_EQ(sceneIndex(), scenes::subgameList);
}

TEST_F(PhotoTask, TheClockEndsTheSessionWithoutALevel) {
    options()->sessionTime = 5;
    startPlaying();
    takePhoto();
    // Just past the five seconds, with the option popup still open from takePhoto(). The end of
    // the time has to close it.
    wait(5.2F);
    EXPECT_EQ(text("txtTime"), "0:00");
    EXPECT_FALSE(isShown("popUpOption"));
    EXPECT_THAT(server.levelForms(), IsEmpty());
    // The session is reported even though no level was rated. Its id is 0, as no level has been
    // posted that could have begun one.
    EXPECT_THAT(
        server.sessionForms(),
        ElementsAre(HasFields({{"course_level_id", "1001"}, {"session_log_id", "0"}, {"completed", "false"}})));
    tap("btnDoneSession");
    EXPECT_EQ(sceneIndex(), scenes::courseList);
}

TEST_F(PhotoTask, ASubmitPressedInTheLastSecondsArrivesBeforeTheSessionEvenIfItFailsFirst) {
    options()->sessionTime = 5;
    startPlaying();
    takePhoto();
    // One second is left, and submit() waits 2.1, so the time runs out while the first rating is
    // still on its way.
    wait(4);
    server.inject("submit-level", Fault::status(422, R"({"error": "Not now."})"));
    // Faults are used up in order, one for each request: the first submit is refused with a
    // message, the second loses its connection and the third gets through.
    server.inject("submit-level", Fault::drop());
    for (const char *message : {"Not now.", noConnectionText}) {
        submit();
        EXPECT_EQ(text("txtAlert"), message);
        tap("btnClose");
    }
    // The clock passed five seconds long ago, at about 4 + 2 x 2.1 = 8.2, but the session is held
    // back while the level can still be sent again. Sent earlier, it could not carry the id 501
    // that the level brings.
    EXPECT_THAT(server.received("submit-session"), IsEmpty());

    server.inject("submit-session", Fault::status(500, R"({"error": "Busy."})"));
    submit();
    // The session failed, not the level, so the retry must leave the number of levels at one.
    tap("btnRetry");
    EXPECT_THAT(server.levelForms(), SizeIs(1));
    // The photo has outlived both failed uploads.
    EXPECT_EQ(uploadedPhoto(), cameras->pictures[0]);
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"session_log_id", "501"}, {"completed", "false"}})));
}

// The session waits for a level that failed to arrive. Closing the options gives that level up,
// and then nothing may hold the session back any longer.
TEST_F(PhotoTask, GivingUpAFailedSubmitAfterTheTimeEndsTheSession) {
    options()->sessionTime = 1;
    startPlaying();
    signInTrainer();
    system->isReachable = false;
    // The one second of session time ends within the 2.1 seconds that this waits, and the post
    // meets a dead connection.
    submit();
    system->isReachable = true;
    tap("btnClose");
    tap("btnCloseOption");
    EXPECT_THAT(server.sessionForms(), SizeIs(1));
}

TEST_F(PhotoTask, ACompletedCourseLeadsIntoTheNext) {
    options()->levelsPerCourse = 1;
    startPlaying();
    takePhoto();
    submit();
    EXPECT_THAT(server.lastSessionForm(), HasFields({{"session_log_id", "501"}, {"completed", "true"}}));
    const QString timeLeft = text("txtTime");
    // The clock stands still while the completed course is on show, and the next course goes on
    // with the time that was left instead of a full session.
    wait(3);
    tap("btnNextCourse");
    EXPECT_EQ(text("txtTime"), timeLeft);
    EXPECT_EQ(text("txtLevel"), "Basic - Level: 2");

    takePhoto();
    // The answer is replaced by one that completes the second course and gives a level with
    // nothing but an id. The visit must still end in the normal way.
    server.inject("submit-level", Fault::body(R"({"completed": true, "level": {"id": 7}})"));
    submit();
    // A new course asks for a new session, unlike a second level within the same course.
    EXPECT_THAT(server.received("submit-level").back(),
                HasFields({{"subgame_course_id", "102"}, {"session_log_id", "502"}, {"new_session", "true"}}));
    tap("btnDoneSession");
    tap("btnEndClass");
    EXPECT_EQ(sceneIndex(), scenes::gameList);
}

TEST_F(PhotoTask, OnlyEnglishHasThePromptSoundAndOnlyChineseItsFont) {
    // Pairs of a language and the title it must show. For "ar-sa" the English title is expected.
    for (const auto &[language, title] : Fields{{"tr", "Eğitmen"}, {"zh", "教练"}, {"ar-sa", "Trainer"}}) {
        options()->language = language;
        // The app is started anew after each change of language, so that it comes up in that
        // language.
        startApp();
        startPlaying();
        EXPECT_THAT(sound->names(), IsEmpty());
        EXPECT_EQ(text("txtTrainer"), title);
        EXPECT_EQ(object<Text>("txtOption2").hasChineseFont(), language == "zh");
    }
}

TEST_F(PhotoTask, TheSubgameListsResumeRouteOpensIt) {
    options()->gameCode = "photo-task";
    signIn();
    tap("list[0]");
    // The arguments are the game, the subgame and the course, as the path and the field checked at
    // the end show.
    component<SubGame>().chooseCoures(11, 2, 203);
    settle();
    EXPECT_THAT(server.received("choose-course").back().fieldNames(), ElementsAre("subgame_course_id"));
    // Level 7 followed by the session time of ten minutes, which stands here without a change to
    // the options.
    EXPECT_EQ(text("txtLevel") + ' ' + text("txtTime"), "Intermediate - Level: 7 10:00");
    tap("btnStart");
    takePhoto();
    submit();
    EXPECT_THAT(server.lastLevelForm().path, HasText("/games/11/subgames/2/"));
    EXPECT_THAT(server.lastLevelForm(), HasFields({{"subgame_course_id", "203"}}));
}

TEST_F(PhotoTask, ThePracticeServerRefusesAnUploadThatIsNoPng) {
    openGame("photo-task");
    Form form;
    form.add("subgame_course_id", 101).add("course_level_id", 1001);
    // The bytes begin like a PNG signature but no picture follows, so a check of the first bytes
    // alone would let them pass. The hex escape ends before the P, which is no hex digit.
    form.addFile("image", "\x89PNG cut short", "newPhoto.jpg", "image/png");
    form.add("option", 1).add("session_log_id", 0).add("new_session", true);
    const auto post = app->shell.server.submitLv(11, 1, form);
    settle();
    // Takes the complaints and leaves the list empty in one step.
    EXPECT_THAT(std::exchange(server.training()->complaints, {}), ElementsAre("The image is no PNG"));
}

TEST_F(PhotoTask, ALevelWithoutAPromptIsPlayedAndRated) {
    // The edit applies to the levels sent from here on, so it has to come before the game is
    // opened.
    editLevels([](QJsonObject &level) {
        for (const char *key : {"instruction", "image", "sound"}) level.remove(key);
    });
    options()->sessionTime = 90;
    startPlaying();
    wait(0.5F);
    // 89.5 seconds are left, rounded down to 1:29: the clock runs without a prompt to go with it.
    EXPECT_EQ(text("txtTime"), "1:29");
    signInTrainer();
    submit();
    // The blank at the end is the separator, with an empty instruction after it.
    EXPECT_EQ(text("txtLevel") + ' ' + text("txtInstruction"), "Elementary - Level: 2 ");
    signInTrainer();
    submit();

    EXPECT_FALSE(isShown("popUpUnplayable"));
    EXPECT_THAT(server.levelForms(),
                ElementsAre(HasFields({{"course_level_id", "1001"}}),
                            HasFields({{"course_level_id", "1002"}, {"session_log_id", "501"}})));
}

// A picture that fails to arrive keeps the last one, while a level that has none shows none.
TEST_F(PhotoTask, TheNextLevelsPictureReplacesThePreviousOneOrIsMissed) {
    enum class Second { WithoutImage, EmptyImage, MissingImage };
    options()->levelsPerCourse = 10; // each visit goes on from the level that the last one reached
    for (const Second second : {Second::WithoutImage, Second::EmptyImage, Second::MissingImage}) {
        SCOPED_TRACE(static_cast<int>(second));
        bool isSecond = false;
        // The flag is held by reference, so the first level passes unchanged while isSecond is
        // false, and the same edit changes the next level once it is set.
        editLevels([second, &isSecond](QJsonObject &level) {
            if (!isSecond) return;
            if (second == Second::WithoutImage) level.remove("image");
            if (second == Second::EmptyImage) level["image"] = "";
            if (second == Second::MissingImage) level["image"] = level["image"].toString() + "-gone";
        });
        openGame("photo-task");
        const QImage first = picture("image");
        const QString firstLevel = text("txtLevel");
        ASSERT_FALSE(first.isNull());
        isSecond = true;
        tap("btnStart");
        signInTrainer();
        submit();
        // Without a new level the comparison below would look at the first picture again and prove
        // nothing.
        ASSERT_NE(text("txtLevel"), firstLevel);
        if (second == Second::MissingImage)
            EXPECT_EQ(picture("image"), first);
        else
            EXPECT_TRUE(picture("image").isNull());
        // The loading sign must go in each of the three cases, also when the picture never
        // arrives.
        EXPECT_FALSE(isShown("imgLoading"));
        tap("btnExit");
        tap("btnExitGame");
        // Takes the edit away before isSecond, to which it refers, goes out of scope at the end of
        // the round.
        editLevels({});
    }
}

} // namespace
