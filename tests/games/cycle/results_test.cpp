// The rules by which results reach the server, shown on tone-chain.

#include "tests/games/memory/tone-chain/player.h"

using namespace testing;

namespace {

// Each test begins with one right answer in an open game, so a score of 10 is waiting to be
// posted.
class Results : public ToneChainPlayer<AppTest> {
public:
    void SetUp() override {
        openGame("tone-chain");
        tap("btnstart");
        answerRight();
    }
};

struct Failure {
    const char *name;
    std::optional<Fault> fault; // none: the device has no network
    // True puts the fault on the probe that precedes a post, false on the post itself.
    bool hitsProbe;
    const char *message;
};

constexpr auto lost = "Error. Please check your internet connection and try to reconnect.";
constexpr auto back = "Internet is now available. Please click to resume game.";

class FailingResults : public Results, public WithParamInterface<std::tuple<Failure, const char *>> {};

// Lets one post fail, brings the network back, and checks that only the button sends it again and
// that the server ends up with one level form and one session form.
TEST_P(FailingResults, ArriveExactlyOnce) {
    const auto &[failure, post] = GetParam();
    // The post before the failing one is held back, so that the failure can be set up between the two.
    const bool isSession = QString(post) == "submit-session";
    if (isSession) {
        server.inject("submit-level", Fault::stall());
        tap("btnStopGame");
        // Healing must come before the fault below is injected, because it ends what was injected
        // earlier.
        server.heal();
    }
    if (failure.fault)
        server.inject(failure.hitsProbe ? "heath-check" : post, *failure.fault, practice::Server::always);
    // Only NoNetwork has no fault, so it alone loses the connection.
    system->isReachable = failure.fault.has_value();
    if (!isSession) tap("btnStopGame");
    settle();
    wait(1, 0.1F);

    ASSERT_TRUE(isShown("popUpConnect"));
    EXPECT_EQ(text("txtConnect"), failure.message);
    EXPECT_TRUE(canTap("btnExit"));
    // Depending on the failure the server has seen the post once or not at all, but no second
    // attempt may follow by itself.
    EXPECT_THAT(server.received(post), SizeIs(Le(1)));
    const std::vector<practice::Received> first = server.received(post);

    server.heal();
    system->isReachable = true;
    app->engine.focusChanged();
    wait(1, 0.1F);
    EXPECT_THAT(server.received(post), SizeIs(first.size())) << "sent again without the button";
    tap("btnRetry");

    EXPECT_THAT(server.levelForms(), ElementsAre(HasFields({{"score", "10"}, {"new_session", "true"}})));
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"completed", "false"}})));
    // A post that did reach the server must be repeated word for word.
    if (!first.empty()) {
        EXPECT_EQ(PrintToString(server.received(post).back()), PrintToString(first[0]));
    }
    EXPECT_THAT(text("txtSession"), HasText("Current Score: 10"));
    EXPECT_TRUE(canTap("btnNextCourse"));
}

INSTANTIATE_TEST_SUITE_P(
    , FailingResults,
    Combine(Values(Failure{"NoNetwork", std::nullopt, false, back},
                   Failure{"FailedProbe", Fault::status(500), true, lost},
                   Failure{"Dropped", Fault::drop(), false, back},
                   Failure{"Refused", Fault::status(401, R"({"error": "Not now."})"), false, "Not now."},
                   Failure{"Broken", Fault::status(502, "<html>"), false, back},
                   Failure{"Empty", Fault::body(""), false, back},
                   Failure{"CutShort", Fault::body(R"({"level": {"id": )"), false, back}),
            Values("submit-level", "submit-session")),
    [](const auto &info) {
        // Skips the seven characters of "submit-", as test names may not hold a hyphen; one result
        // is NoNetworkAtlevel.
        return std::get<0>(info.param).name + std::string("At") + (std::get<1>(info.param) + 7);
    });

TEST_F(Results, ASilentProbeIsGivenUpAtTenSecondsAndFewFollowIt) {
    server.inject("heath-check", Fault::stall(), practice::Server::always);
    tap("btnStopGame");
    wait(9.9F, 0.1F);
    EXPECT_FALSE(isShown("popUpConnect"));
    wait(0.2F, 0.1F);
    EXPECT_TRUE(isShown("loadingConnect"));
    EXPECT_FALSE(isShown("btnRetry"));
    wait(5, 0.1F);
    // This is 15.1 s after the tap: the stalled requests still count as unfinished, yet there are
    // no more than four.
    EXPECT_EQ(app->engine.http.unfinishedCount(), 4);
    EXPECT_THAT(server.received("submit"), IsEmpty());
}

TEST_F(Results, TheSessionPopupsButtonsWaitForThePostAndForTheNextCourse) {
    options()->levelsPerCourse = 1;
    server.inject("submit-session", Fault::stall());
    // With the answer from SetUp these five make six in a row, which wins the only level of the
    // course.
    for (int answers = 1; answers < 6; ++answers) answerRight();
    tap("btnNextCourse");
    tap("btnNextCourse");
    tap("btnDoneSession");
    // All three taps come while the session post is stalled, so none of them has asked for a
    // further course yet.
    EXPECT_THAT(server.received("choose-course"), SizeIs(1));

    server.heal();
    // Injected without Server::always, the fault is spent on one request, so the tap further down
    // succeeds.
    server.inject("choose-course", Fault::status(500));
    settle();
    EXPECT_THAT(server.sessionForms(), ElementsAre(HasFields({{"subgame_course_id", "101"}})));
    EXPECT_THAT(server.received("choose-course"), SizeIs(2));
    EXPECT_TRUE(isShown("popUpComplete"));

    tap("btnNextCourse");
    EXPECT_FALSE(isShown("popUpComplete"));
    EXPECT_TRUE(canTap("btnNextLevel"));
}

} // namespace
