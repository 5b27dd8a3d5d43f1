/*
 * Drives the breathing exercise through the app with a simulated clock, sound and video, and
 * checks when the instructions are spoken, which stream opens, what each grade posts and how
 * failures are met. A test calls open first, then either lets a run reach the grade popup with
 * runToTheEnd or cuts it short with stopAndGrade. Faults in the configuration are injected before
 * open, those in posts and streams after it.
 */
#include "activities/calm-breath/rules.h"
#include "tests/support/app_test.h"

using namespace testing;

namespace {

// The server matches requests by this text, so its spelling must stay as the game asks for it.
constexpr auto configuration = "JsonFileCongifBellyb.json";

class CalmBreath : public AppTest {
public:
    // A step that floats add up exactly.
    static constexpr float step = 0.25F;

    // Can be called again within a test, and then starts the app afresh. The language must be set
    // before startApp.
    void open(const QString &language = "en") {
        options()->language = language;
        startApp();
        openGame("calm-breath");
    }

    // Gives the seconds from Start to the grade popup.
    float runToTheEnd() {
        // Drops the sounds of opening and of earlier runs, so that instructions() sees this run
        // alone.
        sound->played.clear();
        const float began = now();
        tap("btnStart");
        // The 600 seconds are only a limit, well above the longest expected run of 460.
        waitUntil([this] { return isShown("popUpOption"); }, 600, step);
        return now() - began;
    }

    // Filters a copy, so `played` keeps the background recording too. The instructions are the
    // clips with "round" in their names, such as calm-breath/round1 or calm-breath/round1Zh.
    std::vector<TestSound::Played> instructions() const {
        std::vector<TestSound::Played> spoken = sound->played;
        std::erase_if(spoken, [](const auto &clip) { return !clip.name.contains("round"); });
        return spoken;
    }

    // Needs a running exercise. Grade 3, for example, taps txtOption3 and then confirms.
    void stopAndGrade(int grade) {
        tap("btnStopGame");
        tap(QString("txtOption%1").arg(grade));
        tap("btnOptionChoice");
    }
};

TEST_F(CalmBreath, EveryLanguageButZhFollowsTheEnglishTimeline) {
    // The start of each of the eight instructions, then the end of the run. The ninth entry gives
    // the last clip something to be checked against: it starts at 435 and must be over before 460.
    const std::array times{0, 120, 165, 225, 255, 315, 375, 435, 460};
    for (const char *language : {"en", "tr", "cn"}) {
        SCOPED_TRACE(language);
        open(language);
        EXPECT_EQ(runToTheEnd(), 460);
        EXPECT_EQ(sound->names().count("calm-breath/clipBackgroup"), 1);
        const auto spoken = instructions();
        ASSERT_EQ(spoken.size(), 8U);
        for (size_t index = 0; index < spoken.size(); ++index) {
            EXPECT_EQ(spoken[index].name, QString("calm-breath/round%1").arg(index + 1));
            // Exact equality works because the times are multiples of the step, which floats hold
            // without rounding.
            EXPECT_EQ(spoken[index].at, times[index]);
            EXPECT_LT(spoken[index].at + spoken[index].length, times[index + 1]) << "talks over what follows";
        }
        EXPECT_EQ(text("txtTime"), "00:00");
        EXPECT_TRUE(video->isPlaying());
    }
}

TEST_F(CalmBreath, TheChineseTimelineFollowsItsRecordingsAndEndsBeforeTheCountdown) {
    open("zh");
    const float end = runToTheEnd();
    const auto spoken = instructions();
    ASSERT_EQ(spoken.size(), 8U);
    // The silence after each clip, in seconds. A clip is due after all earlier clips and pauses:
    // if the first lasted 100 seconds, the second would be due at 105.
    const std::array<float, 8> pauses{5, 0, 0, 0, 0, 5, 0, 4};
    float due = 0;
    for (size_t index = 0; index < spoken.size(); ++index) {
        EXPECT_EQ(spoken[index].name, QString("calm-breath/round%1Zh").arg(index + 1));
        // A recording can end between two steps, so the next may start up to one step away from
        // its due time.
        EXPECT_NEAR(spoken[index].at, due, step);
        due += spoken[index].length + pauses[index];
    }
    EXPECT_NEAR(end, due, step);
    EXPECT_THAT(end, AllOf(Gt(450), Lt(460)));
}

TEST_F(CalmBreath, EachTypeHasItsStreamOnTheServerAndTwoHideTheClock) {
    // "cn" shares the video folder of "zh", although its instructions follow the English timeline.
    for (const auto &[language, folder] : {std::pair{"en", "/"}, {"zh", "/cn/"}, {"cn", "/cn/"}})
        for (int level = 1; level <= 6; ++level) {
            options()->firstLevel = level;
            open(language);
            tap("btnStart");
            // Level 3 in Chinese ends in /cn/type-03-breath.mp4/playlist.m3u8 and lies under /vod.
            // Level 6 is the one without /vod.
            const QString address = server.address() + (level == 6 ? "" : "/vod") +
                                    "/_definst_/mp4:StreamingAssets" + folder +
                                    QString("type-0%1-breath.mp4/playlist.m3u8").arg(level);
            ASSERT_THAT(video->opened, ElementsAre(address));
            EXPECT_TRUE(video->current->isLooping);
            EXPECT_EQ(isShown("txtTime"), level < 5);
            // Fetches the address as well, to show that the server has a playlist there. An HLS
            // playlist begins with #EXTM3U.
            EXPECT_TRUE(app->engine.http.waitFor(app->engine.http.get(address)).body.startsWith("#EXTM3U"));
        }
}

// Settings::forHost gives both video hosts the same value, so two different ones are set here to
// tell them apart.
TEST(CalmBreathVideo, ChineseComesFromTheSecondHost) {
    Settings settings;
    settings.videoHost = "https://one";
    settings.videoHostZh = "https://two";
    for (const auto &[language, host] : {std::pair{"tr", "one"}, {"zh", "two"}, {"cn", "two"}})
        EXPECT_THAT(calm_breath::videoAddress("Body", language, settings), HasText(QString("//%1/vod").arg(host)));
}

TEST_F(CalmBreath, EachGradeIsALevelAndASessionOfItsOwn) {
    // With one level in each course, every grade also ends a course, so the course and level ids
    // rise together.
    options()->levelsPerCourse = 1;
    open();
    EXPECT_EQ(text("txtLevel"), "Elementary - Level 1");
    const std::array scores{"10", "8", "4", "2"};
    for (int grade = 1; grade <= 4; ++grade) {
        const QString course = QString::number(100 + grade);
        const QString level = QString::number(1000 + grade);
        const QString logId = QString::number(500 + grade);
        tap("btnStart");
        wait(35.5F, step);
        // 460 less 35.5 leaves 424.5 seconds, and the clock drops the half: 7 times 60 plus 4.
        EXPECT_EQ(text("txtTime"), "7:04");
        stopAndGrade(grade);
        // Only the first level goes out with the log id 0, and its session form then carries 501.
        // From the second grade on both forms have the same id, such as 502.
        EXPECT_THAT(server.lastLevelForm(), HasFields({{"subgame_course_id", course},
                                                       {"course_level_id", level},
                                                       {"level_up", "true"},
                                                       {"score", scores[grade - 1]},
                                                       {"session_log_id", grade == 1 ? "0" : logId},
                                                       {"new_session", "true"}}));
        EXPECT_THAT(server.lastSessionForm(), HasFields({{"subgame_course_id", course},
                                                         {"course_level_id", level},
                                                         {"session_log_id", logId},
                                                         {"completed", "true"}}));
        tap("btnNextCourse");
    }
    EXPECT_EQ(text("txtLevel"), "Expert - Level: 5");
    EXPECT_THAT(server.sessionForms(), SizeIs(4));
}

TEST_F(CalmBreath, WithoutAGradeNothingIsSentAndThePopupStays) {
    open("cn");
    tap("btnStart");
    tap("btnStopGame");
    const size_t heard = sound->played.size();
    // Goes past 120 seconds, when the second instruction would be due, so a timeline that ran on
    // would add a sound.
    wait(130, step);
    EXPECT_EQ(sound->stops, 2);
    EXPECT_EQ(sound->played.size(), heard);
    EXPECT_EQ(text("txtTitleOption"), "请检查答案并提交");

    tap("btnOptionChoice");
    tap("btnClose");
    EXPECT_THAT(server.received("submit-"), IsEmpty());
    // That an option can still be tapped shows that the popup has stayed. The later choice
    // replaces the first, so the score is the 4 of grade 3.
    tap("txtOption1");
    tap("txtOption3");
    tap("btnOptionChoice");
    EXPECT_THAT(server.sessionForms(),
                ElementsAre(HasFields({{"course_level_id", "1002"}, {"completed", "false"}})));
    EXPECT_THAT(text("txtSession"), HasText("Current Score: 4\n"));
    EXPECT_EQ(text("txtLevelPopup"), "Level: 2");

    tap("btnNextCourse");
    EXPECT_EQ(sceneIndex(), scenes::gameList);
    // Leaving the game must release the video and every sound channel.
    EXPECT_EQ(video->current, nullptr);
    EXPECT_THAT(sound->openChannels, IsEmpty());
}

TEST_F(CalmBreath, FailedPostsAreSentAgainAndCountOnce) {
    open();
    server.inject("submit-level", Fault::status(500));
    server.inject("submit-session", Fault::drop());
    tap("btnStart");
    stopAndGrade(2);
    // The first retry repeats the level post after the status 500, the second the session post
    // after the dropped connection. Each must then count once.
    tap("btnRetry");
    tap("btnRetry");
    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "8"}})));
    EXPECT_THAT(server.sessionForms(), SizeIs(1));
    EXPECT_TRUE(canTap("btnDoneSession"));
}

TEST_F(CalmBreath, WithoutAUsableEntryItRunsWithNoVideo) {
    const auto expectARunWithoutVideo = [this] {
        open();
        EXPECT_TRUE(isShown("txtTime"));
        EXPECT_EQ(runToTheEnd(), 460);
        EXPECT_THAT(instructions(), SizeIs(8));
        EXPECT_THAT(video->opened, IsEmpty());
    };
    // An entry is found by the level's number, so the one at position 0 is not used. The lone
    // "Body" there gives level 1 nothing, and neither does a null at position 1. The other two
    // faults are a missing file and JSON that breaks off.
    for (const Fault &fault :
         {Fault::status(404), Fault::body(R"({"level":[{"ty)"), Fault::body(R"({"level":[{"type":"Body"}]})"),
          Fault::body(R"({"level":[{},null]})")}) {
        server.inject(configuration, fault);
        expectARunWithoutVideo();
    }
    // A number below zero must count as a missing entry too.
    editLevels([](QJsonObject &level) { level["number"] = -1; });
    expectARunWithoutVideo();
}

TEST_F(CalmBreath, AStreamThatFailsIsNotTriedAgain) {
    open();
    video->opensAs = Playback::Status::Failed;
    EXPECT_EQ(runToTheEnd(), 460);
    // One attempt in the whole run shows that the game does not retry, while the timeline goes on
    // to its usual end.
    EXPECT_THAT(video->opened, SizeIs(1));
    EXPECT_TRUE(isShown("still"));
}

TEST_F(CalmBreath, AnUnknownTypeKeepsTheLastVideoAndAMissingEntryEndsIt) {
    options()->levelsPerCourse = 1;
    server.inject(configuration, Fault::body(R"({"level":[{},{"type":"Balloon"},{"type":"Clouds"}]})"));
    open();
    // Level 1 reads "Balloon", level 2 "Clouds", and level 3 finds no entry. The unknown type
    // leaves the first stream playing, so a single address is opened in all three levels.
    for (const bool hasVideo : {true, true, false}) {
        tap("btnStart");
        EXPECT_EQ(video->isPlaying(), hasVideo);
        stopAndGrade(1);
        tap("btnNextCourse");
    }
    EXPECT_THAT(video->opened, SizeIs(1));
}

TEST_F(CalmBreath, TheVideoRestsWhileTheApplicationIsSuspended) {
    open();
    tap("btnStart");
    app->engine.setSuspended(true);
    EXPECT_FALSE(video->isPlaying());
    // The video must go on by itself, without another tap on Start.
    app->engine.setSuspended(false);
    EXPECT_TRUE(video->isPlaying());
}

} // namespace
