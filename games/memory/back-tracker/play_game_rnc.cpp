/*
 * Runs blocks of trials in which the student presses when a position or a letter repeats an
 * earlier one. While `step` is Running, update() reads the keys, counts the time down and shows
 * the trials from `index` on. endBlock() posts the level, whose reply replaces `state.dataRound`
 * and resets the tally for the next block. actionNextRound() then starts that block or, when the
 * time is over or the course complete, posts the session, after which a next course can begin.
 */
#include "games/memory/back-tracker/play_game_rnc.h"

#include "games/cycle/cues.h"
#include "games/memory/back-tracker/instructions.h"

namespace {

constexpr int pointsPerHit = 10;

} // namespace

GameEntry backTrackerEntry() {
    return makeEntry<PlayGameRNC>({"back-tracker"}, 10, "games/memory/back-tracker/BackTracker.qml",
                                  &PlayGameRNC::State::dataRound);
}

void PlayGameRNC::start() {
    btnstart.onTap(this, &PlayGameRNC::actionStart);
    for (Modality *modality : {&position, &sound}) modality->button.onTap([this, modality] { respond(*modality); });
    // Both popups go on in the same way, and only after the level post has been answered, because
    // actionNextRound() decides by the state that the reply sets.
    for (Button *next : {&popups.btnnext, &popups.btnNextLevel})
        next->onTap([this] { results.afterPost([this] { actionNextRound(); }); });
    session.onNextCourse([this] { actionNextCourse(); });
    frame.btnStopGame.hide();

    makeBoard();
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        letterClips[QChar(letter)] = engine.clip(QString("cycle/clip") + letter);

    state.beginVisit();
    state.isComplete = false;
    frame.showScore(state.score);
    btnstart.setText(say(words::start));
    // Gives the first trial of the visit a full interval of delay; from then on update() reloads
    // it.
    timing = level().timing;
    beginCourse();
}

void PlayGameRNC::update(float dt) {
    // Between blocks the clock stands still and the keys do nothing.
    if (step == Step::Idle) return;

    // A key counts only for a modality that the level uses, just as enterLevel() shows only those
    // buttons. Presses during the instruction are dropped by respond().
    for (Modality *modality : {&position, &sound})
        if (scene.keyDown(modality->key) && (level().type == modality->type || level().type == "dual"))
            respond(*modality);

    clock.tick(dt);
    frame.txtTime.setText(clock.text());
    // The session clock above runs on during the spoken instruction, but the trials wait for it.
    // Time that runs out meanwhile ends the block only when the clip is over.
    timingSound -= dt;
    if (timingSound > 0) return;
    if (clock.isOver()) return endBlock(back_tracker::Ending::TimeOut);

    timing -= dt;
    if (timing > 0) return;
    // Reloaded before the trial is shown, so the last one also gets its full interval for a
    // response: with 20 trials, the block ends when the interval runs out for the 21st time.
    timing = level().timing;
    if (index < level().trials.size())
        showTrial(level().trials[index++]);
    else
        endBlock(back_tracker::Ending::LastTrial);
}

// The number in each object's name equals its place in the array, which showTrial() indexes with
// the trial's position.
void PlayGameRNC::makeBoard() {
    const AnimatorStates flash{{"trials-start", Motion::Effect}};
    for (size_t place = 0; place < cells.size(); ++place)
        cells[place].emplace(board, "trials" + QString::number(place), flash);
}

void PlayGameRNC::beginCourse() {
    clock.set(state.sessionTime);
    frame.txtTime.setText(clock.text());
    btnstart.setInteractable(true);
    enterLevel();
    textInstruction();
    checkLevel();
}

void PlayGameRNC::enterLevel() {
    // Zero means that no trial has been shown, so responses are refused even if `isTouch` is still
    // set from the last block.
    index = 0;
    tally = {.targets = level().no_anwers};
    frame.showLevel(level().course, level().number);
    // Each button is hidden only when the level is of the other single type, so "dual" shows both.
    position.button.setVisible(level().type != sound.type);
    sound.button.setVisible(level().type != position.type);
    offerResponses();
}

// Tells whether the level can be played, and the student when it cannot.
bool PlayGameRNC::checkLevel() {
    const QString fault = back_tracker::faultOf(level());
    if (!fault.isEmpty()) frame.refuseLevel(fault);
    return fault.isEmpty();
}

// With an unknown code the text already on the screen stays.
void PlayGameRNC::textInstruction() {
    if (const auto instruction = back_tracker::instructionFor(level().sound, game_lang))
        frame.txtInstruction.setText(instruction->text);
}

void PlayGameRNC::soundInstruction() {
    const auto instruction = back_tracker::instructionFor(level().sound, game_lang);
    if (!instruction) return;
    const Clip clip = engine.clip(instruction->clip);
    audioSource.playOneShot(clip);
    // Holds back the trials in update() until the clip has been heard. Without an instruction
    // there is no such wait.
    timingSound = clip.length();
}

void PlayGameRNC::actionStart() {
    step = Step::Running;
    btnstart.setInteractable(false);
    board.setLook("interval", level().timing);
    textInstruction();
    soundInstruction();
}

void PlayGameRNC::showTrial(const APIServer::DataTrialsRNC &trial) {
    audioSource.playOneShot(letterClips.value(trial.audio));
    // Each trial allows one response per modality. `index` already counts this trial, so
    // offerResponses() enables the buttons from the first one on.
    position.isTouch = sound.isTouch = true;
    offerResponses();
    // A position off the board flashes no cell, while the letter is still heard.
    if (trial.position >= 0 && trial.position < back_tracker::boardCells)
        cells[trial.position]->play("trials-start");
    txtAnwser.setText(QString("no answer %1\ncorrect %2\ninCorrect %3\n index count %4")
                          .arg(tally.targets)
                          .arg(tally.correct)
                          .arg(tally.incorrect)
                          .arg(index));
}

// Judges a press at once against the trial on display. The exchange uses up the response before
// anything else, so a second tap or key press in the same trial counts for nothing. Targets left
// unanswered change nothing here; the popup works out the misses as targets minus hits.
void PlayGameRNC::respond(Modality &modality) {
    if (!std::exchange(modality.isTouch, false) || index == 0) return;
    offerResponses();

    // `index` points past the trial on display, hence the 1 taken off; after the first trial it is
    // 1 and trial 0 is judged. `isTarget` selects the trial's flag for this modality.
    const bool isHit = level().trials[index - 1].*modality.isTarget;
    if (isHit) {
        ++tally.correct;
        state.earn(pointsPerHit);
        audioSource.playOneShot(engine.clip(cues::clipcorrect));
    } else {
        ++tally.incorrect;
        state.localscore = back_tracker::afterFalseAlarm(state.localscore, 0);
        state.score = back_tracker::afterFalseAlarm(state.score, state.scoredefault);
    }
    frame.showScore(state.score);
    modality.mark.setText(say(isHit ? cues::correct : cues::incorrect));
    modality.mark.setLook("right", isHit);
    modality.mark.play("imgCorrect-Start");
}

// A button that would ignore a tap until the next trial is not offered as one that takes it.
void PlayGameRNC::offerResponses() {
    for (Modality *modality : {&position, &sound}) modality->button.setInteractable(modality->isTouch && index > 0);
}

void PlayGameRNC::endBlock(back_tracker::Ending ending) {
    // Set first, so that update() cannot end the same block again while the post is under way.
    step = Step::Idle;
    frame.Panel.show();
    // Filled in before posting, because the reply resets the tally and replaces the level.
    popups.open(tally, ending, level().number);
    state.levelUp = tally.earnsLevel();
    results.postLevel<APIServer::DataJsonRNC>(state.levelForm(level().id),
                                              std::bind_front(&PlayGameRNC::applyLevelReply, this));
}

void PlayGameRNC::applyLevelReply(APIServer::DataJsonRNC reply) {
    // This has to come before the reply is moved away: it compares the number of the level just
    // played with the new one.
    popups.showLevelMessage(level().number, reply.level.number);
    state.dataRound = std::move(reply);
    state.levelAccepted(state.dataRound.session_log_id);
    state.isComplete = state.dataRound.completed;
    enterLevel();
}

void PlayGameRNC::actionNextRound() {
    popups.close();
    // Tested before checkLevel(), so that a session that is over gets posted without regard to
    // whether the level in the last reply could be played.
    if (clock.isOver() || state.isComplete) return submitSession();
    // When the level is refused, `Panel` stays up and no block starts.
    if (!checkLevel()) return;
    frame.Panel.hide();
    actionStart();
}

void PlayGameRNC::submitSession() {
    frame.showLoading();
    results.postSession(state.sessionForm(level().id, state.isComplete),
                        [this](const APIServer::SubmitSession &result) {
                            // Only `loading` goes; `Panel` keeps covering the game until
                            // NextClass() hides it.
                            frame.loading.hide();
                            session.showResult(result);
                            session.open();
                        });
}

void PlayGameRNC::actionNextCourse() {
    // Without a next course the button leads back to the list of games.
    if (!state.dataRound.next_course) return engine.loadScene(scenes::gameList);
    results.chooseCourse<APIServer::DataJsonRNC>(state.dataRound.next_course->id,
                                                 std::bind_front(&PlayGameRNC::NextClass, this));
}

void PlayGameRNC::NextClass(APIServer::DataJsonRNC reply) {
    // The reply has to be in the state before beginCourse() below, which sets up the level and its
    // instruction from it. The new course then waits for a press on `btnstart`.
    state.dataRound = std::move(reply);
    state.beginCourse();
    state.session_log_id = state.dataRound.session_log_id;
    state.isComplete = state.dataRound.completed;
    session.close();
    frame.Panel.hide();
    beginCourse();
}
