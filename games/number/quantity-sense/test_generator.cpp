/*
 * Runs the game from the configuration file through trials, levels and sessions. A trial draws its
 * quantities, notes the right choice, shows the dots until the view clock ends and compares the
 * tapped button; the result popup then leads to the next trial. Nine right answers in a row, the
 * end of the session clock or the stop button post the level, and the reply brings either another
 * level or the end of the session. The step decides whether time passes: update() does nothing
 * while it is Standing.
 */
#include "games/number/quantity-sense/test_generator.h"

#include "games/cycle/cues.h"

using namespace quantity_sense;

namespace {

constexpr int pointsPerAnswer = 10;
constexpr int answersForLevelUp = 9;

constexpr auto uploadsFolder = "/game/json/Dots/";

struct SpokenInstruction {
    const char *chineseClip;
    const char *upload; // for every other language
};
constexpr SpokenInstruction spokenEstimate{"quantity-sense/soundClipEstimate", "Estimate and place on number.mp3"};
constexpr SpokenInstruction spokenWhich{"quantity-sense/soundClipWhich", "Which has more_.mp3"};

} // namespace

GameEntry quantitySenseEntry() {
    return makeEntry<TestGenerator>({"quantity-sense"}, 24, "games/number/quantity-sense/QuantitySense.qml",
                                    &TestGenerator::State::courses);
}

void TestGenerator::start() {
    btnStart.onTap(this, &TestGenerator::actionStart);
    result.btnNext.onTap(this, &TestGenerator::actionNext);
    levelPopup.btnNextLevel.onTap(this, &TestGenerator::actionNextLevel);
    frame.btnStopGame.onTap(this, &TestGenerator::actionStopSession);
    session.onNextCourse([this] { actionNextCourse(); });
    // The choice is the button's index in its own row, numbered like rightChoice, so one handler
    // serves fields, groups and zones. It is captured by value because the loop variable is gone
    // by the time of a tap.
    const auto bindChoices = [this](std::span<Button> buttons) {
        for (int choice = 0; choice < std::ssize(buttons); ++choice)
            buttons[choice].onTap([this, choice] { checkAnswer(choice); });
    };
    bindChoices(comparison.fieldButtons);
    bindChoices(comparison.groupButtons);
    bindChoices(estimate.zones);

    state.beginVisit();
    clock.set(state.sessionTime);
    frame.txtTime.setText(clock.text());
    frame.showScore(state.score);
    btnStart.setText(say(words::start));
    showCourse();

    frame.showLoading();
    results.fetchFile<APIServer::CongfixGameDot>(server.uploadsUrl(uploadsFolder) +
                                                     "JsonFileCongifLevelDots4_4.json",
                                                 std::bind_front(&TestGenerator::loadStreamingAsset, this));
}

// Both clocks tick here and nowhere else, so they stand still while the step is Standing. The end
// of the view clock only removes the dots: the trial stays open for an answer. The end of the
// session clock posts the level even in the middle of a trial.
void TestGenerator::update(float dt) {
    if (step == Step::Standing) return;

    clock.tick(dt);
    viewClock.tick(dt);
    frame.txtTime.setText(clock.text());
    txtTiming.setText(viewClock.text());
    if (viewClock.isOver()) cleanDots();
    if (clock.isOver()) submitLevel();
}

void TestGenerator::loadStreamingAsset(APIServer::CongfixGameDot file) {
    dataRound = std::move(file);
    // Has to come first, since the instruction and the view time are read through level().
    if (!checkLevel()) return;
    showInstruction();
    announceViewTime();
    frame.loading.hide();
    frame.Panel.hide();
}

// Refuses a level that cannot be played.
bool TestGenerator::checkLevel() {
    // Tested before faultOf(), which needs a valid index: level() does not check it. The number
    // comes from the server and may lie outside the file.
    const bool isListed = indexLevel >= 0 && indexLevel < std::ssize(dataRound.level);
    const QString fault = isListed ? faultOf(level()) : "the configuration file does not have it";
    if (fault.isEmpty()) return true;
    // In a next course the clocks are already running when a level is refused.
    step = Step::Standing;
    frame.refuseLevel(QString("number %1: %2").arg(indexLevel).arg(fault));
    return false;
}

void TestGenerator::showCourse() {
    frame.txtLevel.setText(state.courses.level.course + " - Level " + QString::number(indexLevel));
}

void TestGenerator::showInstruction() {
    frame.txtInstruction.setText(dataRound.instruction.getIntrustion(level().type, game_lang));
}

void TestGenerator::announceViewTime() {
    viewClock.announce(level().timeView);
    txtTiming.setText(viewClock.text());
}

void TestGenerator::actionStart() {
    step = Step::Running;
    GenerateDots();
}

// Builds a whole trial, in an order that matters: the old dots go first, on both boards, since the
// kind may have changed with the level; then the quantities are drawn and the right choice is
// noted before a board shows them. The view clock is set last, once the dots are in place.
void TestGenerator::GenerateDots() {
    if (step == Step::Running) playInstruction();
    btnStart.hide();
    cleanDots();

    const Kind kind = kindOf(level());
    comparison.panelDotBig1.setVisible(kind != Kind::Estimate);
    estimate.panelDotBig2.setVisible(kind == Kind::Estimate);
    if (kind == Kind::Estimate) {
        const int valueAnswer = drawEstimate(level(), engine.random());
        rightChoice = zoneOf(valueAnswer, level().option);
        txtValueCount.setText(QString("value 1 : %1").arg(valueAnswer));
        estimate.generatetypeOption(level(), valueAnswer);
    } else {
        const Comparison quantities = drawComparison(level(), engine.random());
        // drawComparison() never returns two equal quantities, so this comparison settles the
        // side.
        rightChoice = quantities.value1 == quantities.valueAnswer() ? 0 : 1;
        txtValueCount.setText(QString("value 1 : %1\n value 2 : %2").arg(quantities.value1).arg(quantities.value2));
        if (kind == Kind::OneField)
            comparison.Generate1Squares(level(), quantities);
        else
            comparison.Generate2Squares(level(), quantities);
    }
    qCDebug(gameLog) << txtValueCount.text();

    viewClock.set(level().timeView);
    txtTiming.setText(viewClock.text());
}

void TestGenerator::cleanDots() {
    comparison.cleanDot();
    estimate.cleanDot();
}

// A quick student is at the next trial before the last instruction has ended.
void TestGenerator::playInstruction() {
    // Stopping the voice is not enough: a download still under way would play its clip over the
    // new instruction.
    stop(download);
    voice.stop();
    const SpokenInstruction &spoken = kindOf(level()) == Kind::Estimate ? spokenEstimate : spokenWhich;
    if (game_lang == "zh")
        voice.playOneShot(engine.clip(spoken.chineseClip));
    else
        download = run(playDownload(server.uploadsUrl(uploadsFolder) + "audio/" + pathSegment(spoken.upload)));
}

// The address is taken by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle once the download suspends.
Routine TestGenerator::playDownload(QString address) {
    const Clip soundClip = co_await engine.fetchClip(address);
    voice.playOneShot(soundClip);
}

// A wrong answer ends the run of right ones, but the score stays. Whether the level is won is left
// to actionNext(), after the student has seen the result.
void TestGenerator::checkAnswer(int choice) {
    frame.Panel.show();
    if (choice != rightChoice) {
        coundCorrect = 0;
        return result.open(ResultPopup::Verdict::Wrong, say(cues::incorrect));
    }
    ++coundCorrect;
    state.earn(pointsPerAnswer);
    frame.showScore(state.score);
    result.open(ResultPopup::Verdict::Right, say(cues::correct));
    audioSource.playOneShot(engine.clip(cues::clipcorrect));
}

void TestGenerator::actionNext() {
    // Set before submitLevel(), which builds its form from the state.
    state.levelUp = coundCorrect == answersForLevelUp;
    if (state.levelUp) {
        levelPopup.txtLevelUp.setText("Up level ");
        return submitLevel();
    }
    frame.Panel.hide();
    GenerateDots();
}

void TestGenerator::actionStopSession() {
    state.isComplete = true;
    // An expired clock makes applyLevelReply() end the session even if the reply does not call it
    // completed.
    clock.expire();
    submitLevel();
}

void TestGenerator::submitLevel() {
    // Keeps update() from posting the level again on the next frame while the reply is awaited.
    step = Step::Standing;
    // update() no longer refreshes the text once the step is Standing.
    if (clock.isOver()) frame.txtTime.setText("00:00");
    frame.showLoading();
    results.postLevel<APIServer::DataJsonDot>(state.levelForm(state.courses.level.id),
                                              std::bind_front(&TestGenerator::applyLevelReply, this));
}

void TestGenerator::applyLevelReply(APIServer::DataJsonDot reply) {
    dataRoundServer = std::move(reply);
    state.levelAccepted(dataRoundServer.session_log_id);
    // The id goes into the next level or session form, and the number below is the index into the
    // configuration file. Both must be in place before the branch at the end.
    state.courses.level.id = dataRoundServer.level.id;
    state.isComplete = dataRoundServer.completed;
    indexLevel = dataRoundServer.level.number;
    frame.loading.hide();
    if (dataRoundServer.completed || clock.isOver())
        submitSessionWEB(dataRoundServer.completed);
    else
        announceLevel();
}

// A next course's clocks run behind the popup, and so does its first trial. After a level reply they stand, and
// the trial waits for the popup's button: dots drawn behind it could be studied for as long as it shows.
void TestGenerator::announceLevel() {
    if (!checkLevel()) return;
    coundCorrect = 0;
    frame.showLevel(level().course, indexLevel);
    levelPopup.txtLevelUp.setText("Level: " + QString::number(indexLevel));
    levelPopup.popUpLevelup.open();
    // Still Running means that NextClass() called, because submitLevel() has set Standing before
    // any level reply arrives.
    if (step == Step::Running) return GenerateDots();
    cleanDots();
    announceViewTime();
}

void TestGenerator::actionNextLevel() {
    // In a next course the dots may have come and gone behind the popup.
    const bool isLive = step == Step::Running && !viewClock.isOver();
    step = Step::Running;
    showCourse();
    showInstruction();
    frame.Panel.hide();
    if (isLive)
        playInstruction();
    else
        GenerateDots();
}

void TestGenerator::submitSessionWEB(bool completed) {
    // The session clock can run out while either popup is open.
    result.popUpCorrect.close();
    levelPopup.popUpLevelup.close();
    session.open();
    results.postSession(state.sessionForm(state.courses.level.id, completed),
                        std::bind_front(&SessionPopup::showResult, &session));
}

void TestGenerator::actionNextCourse() {
    if (!dataRoundServer.next_course) return engine.loadScene(scenes::gameList);
    results.chooseCourse<APIServer::DataJsonDot>(dataRoundServer.next_course->id,
                                                 std::bind_front(&TestGenerator::NextClass, this));
}

// The course runs on the time that is left, and both clocks run while its level popup shows.
void TestGenerator::NextClass(APIServer::DataJsonDot reply) {
    state.courses = std::move(reply);
    state.beginCourse();
    state.isComplete = false;
    indexLevel = state.courses.level.number;
    // Set before announceLevel(), which starts the first trial at once only if the step is
    // Running.
    step = Step::Running;
    session.close();
    announceLevel();
}
