// A restless student in every game, against a server that fails at random or sends damaged data.
// COGTRAIN_VISITS sets the number of visits of each test, and COGTRAIN_SEED the seed of the first.

#include "engine/files.h"
#include "games/cycle/result_poster.h"
#include "tests/soak/spoil.h"
#include "tests/support/app_test.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <iostream>

using namespace testing;

namespace {

constexpr auto studentPassword = "students-secret";
constexpr auto trainerPassword = "trainers-secret";
// Long stretches pass in coarse steps to keep the run short: 40 s take 134 frames.
constexpr float longFrame = 0.3F;

// A variable that is set but is not a number counts as 0, so a mistyped COGTRAIN_VISITS runs no
// visit at all.
int setting(const char *name, int otherwise) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : otherwise;
}

// The random student and the faults around it. The choices here come from dice, directly or
// through a generator seeded from it, so code that draws once more or once less changes everything
// that follows for a given seed.
class Restless : public AppTest {
public:
    // Runs the visits, each from a seed of its own.
    void visitMany(const std::function<void()> &visit) {
        options()->password = studentPassword;
        options()->trainerPassword = trainerPassword;
        const int first = setting("COGTRAIN_SEED", 1);
        int visits = 0;
        // Ends after the first visit with a failure, whose seed is in the trace. With a first seed
        // of 1, the third visit has seed 3. In the games a visit may go on with the app of the one
        // before, so starting at its seed may not replay it exactly.
        for (; visits < setting("COGTRAIN_VISITS", 20) && !HasFailure(); ++visits) {
            SCOPED_TRACE("seed " + std::to_string(first + visits));
            dice = SeededRandom(first + visits);
            EXPECT_NO_THROW(visit());
            // The damage and the faults end before the checks, so what is still open can finish.
            server.tamper({});
            heal();
            expectNoSecretKept();
            // Taking the lines also empties the list, so the next visit and the destructor do not
            // report them again.
            EXPECT_THAT(takeCriticalLines(), IsEmpty());
            // Counted before startOver() makes the server ready for the next visit.
            results += std::ssize(server.levelForms()) + std::ssize(server.sessionForms());
            server.startOver();
        }
        std::cout << UnitTest::GetInstance()->current_test_info()->name() << ": " << visits << " visits, " << taps
                  << " taps, " << retries << " retries, " << results << " results\n";
    }

    // True once in oneIn, as range() leaves out its upper end: chance(3) draws 0, 1 or 2 and takes
    // the 0.
    bool chance(int oneIn) { return dice.range(0, oneIn) == 0; }

    // Collected anew for each use, because a tap or a frame may change the scene and what is
    // exposed in it.
    template <class T> std::vector<T *> exposed() const {
        std::vector<T *> found;
        for (T *each : app->engine.scene()->findChildren<T *>())
            if (each->isExposed()) found.push_back(each);
        return found;
    }

    // What can be tapped, but for the ways out.
    std::vector<Button *> waysOn() const {
        // The exit buttons are left to leave(), so that a visit does not end after a few taps.
        std::vector<Button *> buttons = exposed<Button>();
        std::erase_if(buttons, [](const Button *button) {
            return !button->canBeTapped() || button->objectName() == "btnExit" ||
                   button->objectName() == "btnExitGame";
        });
        return buttons;
    }

    // The few named buttons get as much attention as the many items of a board, and Stop far less.
    void tapSomething() {
        std::vector<Button *> buttons = waysOn();
        const auto isItem = [](const Button *button) { return button->objectName().endsWith(']'); };
        // Items are named like "list[3]". In one case of three they are set aside, so with 40
        // items and 2 buttons the choice is then between the 2. If there are only items they stay,
        // or nothing would be left to tap.
        if (chance(3) && !std::ranges::all_of(buttons, isItem)) std::erase_if(buttons, isItem);
        // Half the time the student heads for a result.
        const auto isAside = [](const Button *button) {
            // Matches anywhere in the name and in either case, so "btnstart" and "btnLogin" both
            // lead onward, while btnRetry and the plain items do not.
            static const QRegularExpression onward("start|submit|login|next|option|btnPerformance",
                                                   QRegularExpression::CaseInsensitiveOption);
            return !button->objectName().contains(onward);
        };
        if (chance(2) && !std::ranges::all_of(buttons, isAside)) std::erase_if(buttons, isAside);
        if (buttons.empty()) return;
        Button &button = *dice.pick(buttons);
        const QString name = button.objectName();
        // Of the picks of these two, one in fifteen is carried out. Otherwise this act taps
        // nothing.
        if ((name == "btnStopGame" || name == "btnDoneSession") && !chance(15)) return;

        if (name == "btnRetry") ++retries;
        ++taps;
        button.tap();
        // One tap in five is doubled with no frame in between, so a button has to cope with a
        // second press before the first has had its effect. Both count as one in taps.
        if (chance(5)) button.tap();
    }

    // Mostly what is asked for, or a sign-in would never be passed.
    void typeSomething() {
        for (Input *input : exposed<Input>()) {
            const bool isPassword = input->objectName().contains("pass", Qt::CaseInsensitive);
            // One field in six gets something odd: nothing, a negative number, or a letter outside
            // ASCII with a %1 that a careless text substitution would replace.
            input->edit(chance(6)    ? dice.pick(std::array{"", "101", "-1", "ş %1"})
                        : isPassword ? typedPassword
                                     : "50");
        }
    }

    void act() {
        // Of 100 rolls, 0 to 67 tap, 68 to 71 press a key, 72 and 73 report a change of focus, 74
        // suspends and resumes, and 75 to 99 let time pass.
        const int roll = dice.range(0, 100);
        if (roll < 68) {
            if (chance(2)) typeSomething();
            tapSomething();
        } else if (roll < 72) {
            pressKey(chance(2) ? Qt::Key_P : Qt::Key_S);
        } else if (roll < 74) {
            app->engine.focusChanged();
        } else if (roll < 75) {
            app->engine.setSuspended(true);
            app->engine.setSuspended(false);
        } else {
            // Repeated entries are weights: 3 s comes up three times in eight, 40 s once.
            pass(dice.pick(std::array{1.0F, 1.0F, 3.0F, 3.0F, 3.0F, 8.0F, 8.0F, 40.0F}));
        }
        // After one act in six no frame runs, so the next act meets the scene before it has
        // reacted.
        if (!chance(6)) frame();
    }

    // A stall is ended before a probe would give up on it: the harness cannot tell that nobody waits any more.
    void pass(float duration) {
        for (const float end = now() + duration; now() < end; frame(longFrame))
            if (now() - healedAt > 8) heal();
    }

    void heal() {
        server.heal();
        system->isReachable = true;
        healedAt = now();
    }

    // A request named twice in the list is twice as likely to be hit.
    void misbehave(const std::vector<const char *> &requests) {
        const QString request = dice.pick(requests);
        std::vector<Fault> faults{Fault::drop(), Fault::status(500), Fault::status(401, R"({"error": "No."})"),
                                  Fault::body("<html>")};
        if (request != "/media/" && request != "/uploads/") faults.push_back(Fault::stall());
        // Once in eight the whole network goes down until the next heal(). Otherwise the chosen
        // request gets a fault, with a count of 1 to 3.
        if (chance(8))
            system->isReachable = false;
        else
            server.inject(request, dice.pick(faults), dice.range(1, 4));
    }

    void spoilAnswers(int oneIn) {
        // The damage has a generator of its own, seeded from dice, so the number of answers does
        // not shift the student's later choices.
        server.tamper([oneIn, random = SeededRandom(dice.range(0, INT_MAX))](const practice::Received &,
                                                                             practice::Answer &answer) mutable {
            if (random.range(0, oneIn) == 0) answer.body = spoil(answer.body, random);
        });
    }

    void expectNoSecretKept() {
        // Saved first, so that the file holds the present preferences when the folder is searched.
        // The log is read and then cleared, which leaves the next visit its own lines.
        app->engine.preferences.save();
        QByteArray kept = log().toUtf8();
        clearLog();
        for (QDirIterator files(folder.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            kept += readFile(files.next());
        const QByteArray token = server.training()->token.toUtf8();
        // An empty token is passed over, because every text contains the empty one.
        EXPECT_FALSE(kept.contains(studentPassword) || kept.contains(trainerPassword) ||
                     (!token.isEmpty() && kept.contains(token)));
    }

    SeededRandom dice{0};
    // Inside a game the trainer's password is the one asked for. The test of the menus changes
    // this to the student's.
    const char *typedPassword = trainerPassword;
    float healedAt = 0;
    qint64 taps = 0;
    qint64 retries = 0;
    qint64 results = 0;
};

// A visit is approach(), a tap on a course, a run of acts, and leave(), with stay() before it
// where nothing may remain unsent. The parameter is the code of the game.
class InEveryGame : public Restless, public WithParamInterface<QString> {
public:
    // Up to the course list. Most visits follow an earlier one in the same run, with whatever that left behind.
    void approach() {
        // Always finds a game, since the parameters come from the same list through allCodes().
        const auto game = std::ranges::find_if(practice::allGames(),
                                               [](const auto &known) { return known.codes.contains(GetParam()); });
        options()->gameCode = GetParam();
        options()->firstLevel = dice.range(1, game->levelCount + 1);
        options()->levelsPerCourse = dice.range(1, 4);
        options()->passesEveryone = chance(2);
        options()->sessionTime = dice.pick(std::array{0, 20, 70, 125, 190, 300, 600, 900});
        // The first visit starts an app, and later ones do so once in eight. The others go back to
        // the game list in the app that is already running.
        if (!app || chance(8)) {
            options()->language = dice.pick(std::array{"en", "tr", "zh", "ar-sa", "cn", ""});
            startApp();
            signIn();
        }
        app->engine.loadScene(scenes::gameList);
        settle();
        tap("list[0]");
        if (sceneIndex() == scenes::subgameList)
            tap(QString("list[%1]").arg(dice.range(0, object<Grid>("list").count())));
        sound->played.clear();
        sound->now = 0;
        // Comes after the clock is set back, so that healedAt is taken from the new time.
        heal();
    }

    bool isInGame() const {
        // Once another scene is requested, the old one may still stand with its poster, but the
        // student is already on the way out.
        return !app->engine.isSceneRequested() && app->engine.scene()->component<ResultPoster>();
    }
    size_t postCount() { return server.received("/submit-").size(); }

    // While the connection popup is up, only its button may send anything.
    void actAndWatch() {
        // Taken before the act, because the act itself may close the popup. A tap on btnRetry
        // raises retries, and then a new post is allowed.
        const bool wasWaiting = isShown("popUpConnect");
        const qint64 retriesBefore = retries;
        const size_t postsBefore = wasWaiting ? postCount() : 0;
        act();
        // The act may have left the game, and then there is no exit button to look for.
        if (!isInGame()) return;
        EXPECT_TRUE(canTap("btnExit"));
        if (wasWaiting && retries == retriesBefore) {
            EXPECT_EQ(postCount(), postsBefore) << "posted without the retry button";
        }
    }

    // A student who stays: whatever is pending reaches the server, and then there is something to do.
    void stay() {
        server.tamper({});
        heal();
        settle();
        const std::vector<practice::Received> posts = server.received("/submit-");
        const auto isUnsent = [this] { return isInGame() && component<ResultPoster>().isBusy(); };
        // The last post reached the server but is not among its accepted forms, so its result
        // still has to arrive.
        const bool isLastPostUnsent = isUnsent() && !posts.empty() && !isCounted(posts.back());
        for (int attempts = 0; isUnsent(); ++attempts) {
            // An ASSERT leaves this method only. The visit goes on to leave(), and visitMany()
            // then stops because of the failure.
            ASSERT_LT(attempts, 10) << "a result never got through";
            if (canTap("btnRetry")) tap("btnRetry");
            settle();
        }
        // A post that failed and was given up by the game itself has been followed by a later one.
        if (isLastPostUnsent) {
            EXPECT_TRUE(isCounted(server.received("/submit-").back()));
        }
        // Allows 700 s of game time for pauses in which the game itself is busy, and ends as soon
        // as anything but a way out can be tapped.
        for (const float limit = now() + 700; isInGame() && waysOn().empty(); frame(longFrame))
            ASSERT_LT(now(), limit) << "nothing to do but leave";
    }

    bool isCounted(const practice::Received &post) {
        // The path tells the two kinds of result apart, and the forms are compared by their
        // printed text.
        const auto forms = post.path.endsWith("level") ? server.levelForms() : server.sessionForms();
        return std::ranges::any_of(forms,
                                   [&](const auto &form) { return PrintToString(form) == PrintToString(post); });
    }

    void leave() {
        // A press that waited for a post may leave the game first.
        for (const char *button : {"btnExit", "btnExitGame"})
            if (isInGame()) tap(button);
        heal();
        settle();
        // The menus have the lower scene numbers, so this says that the game was left. By now
        // every sound must be closed and every request ended.
        EXPECT_LE(sceneIndex(), scenes::courseList);
        EXPECT_THAT(sound->openChannels, IsEmpty());
        EXPECT_EQ(app->engine.http.unfinishedCount(), 0);
    }
};

TEST_P(InEveryGame, AFailingServerLosesNothingAndRepeatsNothing) {
    visitMany([this] {
        approach();
        if (chance(4)) misbehave({"heath-check", "/uploads/", "/media/"});
        // misbehave() may have taken the network down, and the game has to be opened first. A
        // fault injected into a request stays in place.
        system->isReachable = true;
        tap("list[0]");
        for (int steps = dice.range(1, 250); steps > 0 && isInGame() && !HasFailure(); --steps) {
            if (chance(5))
                misbehave({"submit-level", "submit-level", "submit-session", "submit-session", "heath-check",
                           "choose-course", "trainer-login", "/uploads/", "/media/"});
            actAndWatch();
        }
        // One visit in three leaves at once, with whatever is still pending.
        if (!chance(3)) stay();
        leave();
        EXPECT_THAT(server.training()->complaints, IsEmpty());
    });
}

TEST_P(InEveryGame, DamagedDataEndsInPlayOrInAMessage) {
    visitMany([this] {
        approach();
        // Damages every answer for 1, and every second one on average for 2.
        spoilAnswers(dice.range(1, 3));
        // Damaged data may keep the student on the course list, hence up to five tries. If none
        // succeeds, no act follows.
        for (int attempts = 0; attempts < 5 && sceneIndex() == scenes::courseList; ++attempts) tap("list[0]");
        for (int steps = dice.range(1, 150); steps > 0 && isInGame() && !HasFailure(); --steps) actAndWatch();
        stay();
        leave();
    });
}

std::vector<QString> allCodes() {
    std::vector<QString> codes;
    for (const practice::Game &game : practice::allGames())
        codes.insert(codes.end(), game.codes.begin(), game.codes.end());
    return codes;
}

// Test names allow no hyphen, so "tone-chain" becomes "tone_chain". Codes have to stay distinct
// after that.
INSTANTIATE_TEST_SUITE_P(, InEveryGame, ValuesIn(allCodes()),
                         [](const auto &info) { return QString(info.param).replace('-', '_').toStdString(); });

TEST_F(Restless, TheMenusSurviveFailuresAndDamagedData) {
    typedPassword = studentPassword;
    visitMany([this] {
        options()->gameCode = dice.pick(allCodes());
        options()->requestsNewPassword = chance(5);
        startApp(chance(3) ? "com.TQ.Tesvin" : "");
        // Set after startApp(), so that the version check gets a whole answer and the sign-in
        // panel can appear.
        spoilAnswers(4);
        signIn();
        for (int steps = 0; steps < 80; ++steps) {
            if (chance(10)) misbehave({"login", "profile", "categories", "disabled", "courses", "choose-course"});
            act();
            settle();
            // Only a version that is not allowed leaves nothing to press.
            const bool isRefused = sceneIndex() == scenes::signIn && isShown("imageLogo");
            ASSERT_TRUE(isRefused || !exposed<Button>().empty()) << "scene " << sceneIndex();
        }
    });
}

} // namespace
