/*
 * Runs hue-grid rounds: shows the grids, lets the student colour cells and compares the collected
 * entries with the round's answers, until six in a row are right, the clock runs out or the
 * student stops. submitLevel then posts the level, and applyLevelReply installs the reply and
 * either announces the next level or submits the session. The entries gather in
 * grids.arrayAnswerChoice, which showGird has cleared, so an answer must be checked before the
 * next showGird.
 */
#include "games/memory/hue-grid/game_play_es.h"

#include "games/cycle/cues.h"

namespace {

constexpr int pointsPerAnswer = 10;
constexpr int answersForLevelUp = 6;

} // namespace

GameEntry hueGridEntry() {
    return makeEntry<GamePlayES>({"hue-grid"}, 23, "games/memory/hue-grid/HueGrid.qml",
                                 &GamePlayES::State::dataRound);
}

void GamePlayES::start() {
    btnStart.onTap(this, &GamePlayES::actionPlay);
    result.btnNext.onTap(this, &GamePlayES::actionNext);
    levelPopup.btnNextLevel.onTap(this, &GamePlayES::actionNextLv);
    frame.btnStopGame.onTap(this, &GamePlayES::actionStop);
    session.onNextCourse([this] { actionNextCourse(); });

    state.beginVisit();
    state.isComplete = false;
    frame.showScore(state.score);
    clock.set(state.sessionTime);
    frame.txtTime.setText(clock.text());
    btnStart.setText(say(words::start));
    enterLevel();
}

void GamePlayES::update(float dt) {
    if (step == Step::Idle) return;
    clock.tick(dt);
    frame.txtTime.setText(clock.text());
    if (clock.isOver()) submitLevel();
}

// Sets up the first round of the current reply's level, if that can be played.
bool GamePlayES::enterLevel() {
    indexRound = 0;
    coundCorrect = 0;
    frame.showLevel(level().course, level().number);
    const QString fault = hue_grid::faultOf(level());
    if (fault.isEmpty())
        showGird();
    else
        frame.refuseLevel(fault);
    return fault.isEmpty();
}

void GamePlayES::showGird() {
    frame.txtInstruction.setText(level().instruction);
    txtAnswer.setText(QStringList(round().answers.begin(), round().answers.end()).join(QString()));
    // The previous flags go in and the result is kept in the state, so a round's flags can depend
    // on those before it.
    state.takesTaps = hue_grid::tapFlagsFor(level(), round(), state.takesTaps);
    grids.show(level(), round(), state.takesTaps);
    btnStart.setInteractable(true);
}

void GamePlayES::startPlay() {
    step = Step::Running;
    grids.startPlay();
    btnStart.setText(say(words::submit));
}

void GamePlayES::loadfileAudio(const QString &type) {
    const QString path = "/game/es/" + pathSegment(game_lang) + "/type_" + pathSegment(type) + ".mp3";
    download = run(downloadUrl(server.uploadsUrl(path)));
}

// Plays the instruction as soon as it arrives; the id kept in download lets submitLevel stop it
// before that.
Routine GamePlayES::downloadUrl(QString url) {
    const Clip soundClip = co_await engine.fetchClip(url);
    audioSoucre.playOneShot(soundClip);
}

// The first tap starts play, later ones submit. The instruction is fetched here and in
// actionNextLv but not in actionNext, so the later rounds of a level start without it.
void GamePlayES::actionPlay() {
    if (step == Step::Running) return checkAnswer();
    startPlay();
    loadfileAudio(round().type);
}

void GamePlayES::checkAnswer() {
    // Keeps a second tap from scoring the same answer; showGird enables the button again.
    btnStart.setInteractable(false);
    frame.Panel.show();
    if (hue_grid::checkanwserArray(grids.arrayAnswerChoice, round().answers)) {
        ++coundCorrect;
        state.earn(pointsPerAnswer);
        frame.showScore(state.score);
        result.open(ResultPopup::Verdict::Right, say(cues::correct));
    } else {
        coundCorrect = 0;
        result.open(ResultPopup::Verdict::Wrong, say(cues::incorrect));
    }
    audioSoucre.playOneShot(engine.clip(cues::clipcorrect));
}

void GamePlayES::actionNext() {
    // Assigned on both outcomes, so a true value left by an earlier level is cleared by the next
    // answer that does not complete the row.
    state.levelUp = coundCorrect == answersForLevelUp;
    if (state.levelUp) return submitLevel();
    frame.Panel.hide();
    indexRound = (indexRound + 1) % level().rounds.size();
    showGird();
}

void GamePlayES::actionStop() {
    // The clock may still have time left, so this flag is what makes applyLevelReply end the
    // session; submitSession clears it.
    flagStop = true;
    submitLevel();
}

void GamePlayES::submitLevel() {
    step = Step::Idle;
    stop(download); // a late instruction would belong to a level that is over
    // The clock runs behind both popups, so either may be open when the time is up.
    result.popUpCorrect.close();
    levelPopup.popUpLevelup.close();
    frame.showLoading();
    results.postLevel<APIServer::DataJsonES>(state.levelForm(level().id),
                                             std::bind_front(&GamePlayES::applyLevelReply, this));
}

void GamePlayES::applyLevelReply(APIServer::DataJsonES reply) {
    state.dataRound = std::move(reply);
    state.levelAccepted(state.dataRound.session_log_id);
    frame.loading.hide();
    if (state.dataRound.completed || clock.isOver() || flagStop)
        submitSession(state.dataRound.completed);
    else
        announceLevel();
}

// startPlay comes before the popup, so the clock already runs while the popup is open. The
// instruction waits for actionNextLv. A refused level leaves step Idle and opens no popup.
void GamePlayES::announceLevel() {
    if (!enterLevel()) return;
    startPlay();
    levelPopup.txtLevelUp.setText("Level " + QString::number(level().number));
    levelPopup.popUpLevelup.open();
}

void GamePlayES::actionNextLv() {
    frame.Panel.hide();
    loadfileAudio(round().type);
}

void GamePlayES::submitSession(bool completed) {
    flagStop = false;
    state.isComplete = completed;
    // The popup is filled before it opens, so it does not show old figures first.
    results.postSession(state.sessionForm(level().id, completed), [this](const APIServer::SubmitSession &figures) {
        session.showResult(figures);
        session.open();
    });
}

void GamePlayES::actionNextCourse() {
    if (!state.dataRound.next_course) return engine.loadScene(scenes::gameList);
    results.chooseCourse<APIServer::DataJsonES>(state.dataRound.next_course->id,
                                                std::bind_front(&GamePlayES::NextClass, this));
}

// The clock and the session log id stay as they are.
void GamePlayES::NextClass(APIServer::DataJsonES reply) {
    state.dataRound = std::move(reply);
    state.beginCourse();
    session.close();
    announceLevel();
}
