/*
 * Runs the game as a chain of steps that update moves on by timers. The start button leads in,
 * then every step of the round shows its symbols, speaks its instruction and hands over to the
 * next; after the last one the taps are collected and checked as one answer. The result timer or
 * the Next button goes on to another round. Enough right answers in a row, the Stop button or the
 * end of the clock sends the level, and the reply either brings a level to play or ends the
 * session.
 */
#include "games/memory/symbol-shift/play_game_dp.h"

#include "games/cycle/cues.h"
#include "games/cycle/playable_rounds.h"

namespace {

constexpr int pointsPerAnswer = 10;
constexpr int pointsAfterReplay = 5;
constexpr int answersForLevelUp = 6;

constexpr Phrase instruction{.en = u"Remember the position(s) of the symbol (tick, circle or cross).",
                             .zh = u"记住勾号的位置（勾号、圆圈或交叉)."};

bool hearsReminder(const QString &game_lang) {
    return game_lang != "tr" && game_lang != "zh" && game_lang != "ar-sa";
}

// The timer is not reset here, so the caller has to set it again before its next use.
bool runsOut(float &timer, float dt) {
    timer -= dt;
    return timer < 0;
}

} // namespace

GameEntry symbolShiftEntry() {
    return makeEntry<PlayGameDP>({"symbol-shift"}, 9, "games/memory/symbol-shift/SymbolShift.qml",
                                 &PlayGameDP::State::dataRound);
}

void PlayGameDP::start() {
    btnstart.onTap(this, &PlayGameDP::actionStart);
    btnClear.onTap(this, &PlayGameDP::actionClear);
    btnReplay.onTap(this, &PlayGameDP::actionReplay);
    result.btnNext.onTap(this, &PlayGameDP::actionNext);
    levelPopup.btnNextLevel.onTap(this, &PlayGameDP::actionNextLevel);
    session.onNextCourse([this] { actionNextCourse(); });
    // Stop only sends the level: the clock and the round run on until the reply, or until a retry.
    frame.btnStopGame.onTap(this, &PlayGameDP::submitLevel);
    results.checkConnect.btnExit.onTap([this] {
        if (results.isBusy()) step = Step::Idle;
    });

    state.beginVisit(CourseState::LogId::Kept);
    state.isComplete = false;
    frame.showScore(state.score);
    clock.set(state.sessionTime);
    frame.txtTime.setText(clock.text());
    board.setColourSet(engine.random().range(0, symbol_shift::SymbolBoard::colourSets));
    btnstart.setText(say(words::start));
    enterLevel();
}

void PlayGameDP::update(float dt) {
    // There is nothing to replay before the symbols have shown.
    btnReplay.setInteractable(step > Step::LeadIn);
    if (step == Step::Idle) return;

    clock.tick(dt);
    frame.txtTime.setText(clock.text());
    if (clock.isOver()) {
        // Going idle first makes later frames return early, so the level is sent once and not on
        // every frame until the reply.
        step = Step::Idle;
        return submitLevel();
    }
    // After the last step indexRoundChild equals the number of steps and child() would read past
    // the end. Clear sets the index back to 0, so there the flag alone holds the steps still.
    if (!isClearAnwse && indexRoundChild < round().size()) playPhase(dt);

    const ResultTimer::Due due = resultTimer.tick(dt);
    if (due != ResultTimer::Due::Nothing) result.popUpCorrect.close();
    if (due == ResultTimer::Due::GoOn) actionNext();
}

// Sets up the first round of the current reply's level that can be played, if there is one.
bool PlayGameDP::enterLevel() {
    indexRoundParent = 0;
    countAnswer = 0;
    isReplay = false;
    btnReplay.show();
    frame.showLevel(level().course, level().number);
    // Works before the new rounds are known because it touches neither round() nor child().
    configGame();
    rounds = playableRounds(level().rounds, symbol_shift::faultOfRound, symbol_shift::firstRound);

    const QString fault = symbol_shift::faultOf(level());
    if (!fault.isEmpty()) frame.refuseLevel(fault);
    // On false the level has been refused, and no round may begin.
    return fault.isEmpty();
}

// Puts the current round back to its beginning, with no answer.
void PlayGameDP::configGame() {
    indexRoundChild = 0;
    // The lead-in lasts as long as the reminder, even in the languages that do not hear it.
    timeOfShowInstructions = clipRemember.length();
    arrayAnswer.clear();
    arrayAnswerChoice.clear();
    isClearAnwse = false;
    btnClear.hide();
    frame.txtInstruction.setText(say(instruction));
    show(Showing::Instruction);
}

void PlayGameDP::beginRound() {
    configGame();
    step = Step::LeadIn;
    // The button stays off until the first tap on a cell, in actionChoice, turns it on again.
    btnstart.setInteractable(false);
    if (isReplay) audioSource.stop(); // the reminder would talk over a word, or over itself
    if (hearsReminder(game_lang)) audioSource.playOneShot(clipRemember);
}

void PlayGameDP::show(Showing showing) {
    board.Viewport.play(showing == Showing::Grid ? "scrollDPShow" : "scrollDPHide");
    frame.txtInstruction.setVisible(showing == Showing::Instruction);
}

void PlayGameDP::playPhase(float dt) {
    switch (step) {
    case Step::LeadIn:
        if (runsOut(timeOfShowInstructions, dt)) configshowGird();
        break;
    case Step::Symbols:
        if (runsOut(timeOfPositions, dt)) beginInstruction();
        break;
    case Step::Instruction: speak(dt); break;
    case Step::HandOver: handOver(); break;
    case Step::Idle: break;
    }
}

void PlayGameDP::configshowGird() {
    strAnwser.clear();
    // The grid is laid out once a round, from the first step, and later steps are drawn into the
    // same arrangement.
    board.layOut(round().front());
    showSymbols();
}

void PlayGameDP::showSymbols() {
    step = Step::Symbols;
    indexSound = 0;
    timeOfPositions = static_cast<float>(level().time_of_positions);
    timeOfInstructions = static_cast<float>(level().time_of_instructions);
    board.showGrid(child(), Face::Symbols);
    show(Showing::Grid);
}

void PlayGameDP::beginInstruction() {
    step = Step::Instruction;
    frame.txtInstruction.setText(child().instruction);
    show(Showing::Instruction);
    // The cells of all steps are gathered in order: a step with two cells followed by one with a
    // single cell expects three taps.
    for (const QString &cell : child().answer) {
        arrayAnswer.push_back(cell);
        strAnwser += cell;
    }
    txtAnwser.setText(
        QString("total child %1\nanswer count %2\nanwser ").arg(round().size()).arg(arrayAnswer.size()) +
        strAnwser);
}

// Starts one word after another, each when the length of the one before has passed. Once the last
// word has started, timeOfInstructions begins to run, so that word is still sounding during it. A
// step without words goes straight to this wait.
void PlayGameDP::speak(float dt) {
    if (indexSound < child().new_instruction.size()) {
        if (!runsOut(state.timeSound, dt)) return;
        const Clip word = engine.clip(symbol_shift::soundInstruction(child().new_instruction[indexSound++]));
        audioSource.playOneShot(word);
        state.timeSound = word.length();
    } else if (runsOut(timeOfInstructions, dt)) {
        step = Step::HandOver;
        // Only the last step's grid takes taps.
        board.showGrid(child(), indexRoundChild + 1 == round().size() ? Face::Answer : Face::Blank);
        show(Showing::Grid);
    }
}

void PlayGameDP::handOver() {
    // After the last step this stays the current step while the student answers: playPhase is no
    // longer called, and actionStart takes any step but Idle as a wish to submit.
    step = Step::Symbols;
    if (++indexRoundChild < round().size())
        showSymbols();
    else
        btnstart.setText(say(words::submit));
}

void PlayGameDP::actionStart() {
    if (step == Step::Idle)
        beginRound();
    else if (arrayAnswerChoice.empty() || arrayAnswerChoice.size() != arrayAnswer.size())
        frame.alert.show("Please complete your answer");
    else
        checkAnswer();
}

void PlayGameDP::actionChoice(const QString &cell, Button &btnTouch) {
    const bool isNew = std::ranges::find(arrayAnswerChoice, cell) == arrayAnswerChoice.end();
    if (isNew && arrayAnswerChoice.size() < arrayAnswer.size()) {
        // Drawn before the cell is stored, since markOf wants the number of earlier taps. A
        // repeated or surplus tap changes nothing in the answer.
        symbol_shift::SymbolBoard::draw(btnTouch, symbol_shift::markOf(arrayAnswerChoice.size(), round().size()));
        arrayAnswerChoice.push_back(cell);
    }
    btnClear.show();
    btnstart.setInteractable(true);
}

// The pause lasts until the next round is set up, so that no step plays again behind the result popup.
void PlayGameDP::actionClear() {
    isClearAnwse = true;
    // Brings child() back into range. The student now answers on the first step's grid, while
    // arrayAnswer keeps the cells of all steps.
    indexRoundChild = 0;
    arrayAnswerChoice.clear();
    board.showGrid(child(), Face::Answer);
    btnClear.hide();
    btnstart.setInteractable(false);
}

void PlayGameDP::actionReplay() {
    if (step <= Step::LeadIn) return;
    isReplay = true;
    btnReplay.hide();
    beginRound();
}

void PlayGameDP::checkAnswer() {
    frame.Panel.show();
    // The order counts: for "21", "13" the taps "13", "21" are wrong.
    if (arrayAnswerChoice == arrayAnswer) {
        const int points = isReplay ? pointsAfterReplay : pointsPerAnswer;
        ++countAnswer;
        state.earn(points);
        frame.showScore(state.score);
        result.open(ResultPopup::Verdict::Right, say(cues::correct), '+' + QString::number(points));
        audioSource.playOneShot(engine.clip(cues::clipcorrect));
    } else {
        countAnswer = 0;
        result.open(ResultPopup::Verdict::Wrong, say(cues::incorrect), "0");
    }
    // Cleared only after the points are settled. If it is set again by the time actionNext runs,
    // Replay was tapped while the result was showing.
    isReplay = false;
    board.clear();
    resultTimer.start();
    // The round can still be replayed while its result shows.
    btnReplay.setLayer(Layer::Loading);
    btnReplay.show();
}

void PlayGameDP::endResult() {
    // Without this the timer could call actionNext a second time after the Next button. A level
    // reply comes through here too, as it may arrive while a result is open.
    resultTimer.stop();
    result.popUpCorrect.close();
    btnReplay.setLayer(Layer::Play);
}

void PlayGameDP::actionNext() {
    endResult();
    if (countAnswer == answersForLevelUp) {
        step = Step::Idle;
        state.levelUp = true;
        return submitLevel();
    }
    // Starts over after the last playable round: with three of them the index goes 0, 1, 2, 0. A
    // replay keeps its round.
    if (!isReplay) indexRoundParent = (indexRoundParent + 1) % rounds.size();
    frame.Panel.hide();
    beginRound();
}

void PlayGameDP::submitLevel() {
    frame.showLoading();
    results.postLevel<APIServer::DataJsonDP>(state.levelForm(level().id).add("new_instruction", 1),
                                             std::bind_front(&PlayGameDP::applyLevelReply, this));
}

void PlayGameDP::applyLevelReply(APIServer::DataJsonDP reply) {
    // Must be read before the reply replaces the data that level() refers to.
    const int played = level().number;
    step = Step::Idle;
    endResult();
    frame.loading.hide();
    state.dataRound = std::move(reply);
    state.levelAccepted(state.dataRound.session_log_id);
    // Play goes on only if the course is unfinished and the clock still has time; otherwise the
    // session is closed.
    if (!state.dataRound.completed && !clock.isOver()) return announceLevel(played);

    // enterLevel is not called on this path, so the new level is put in the header here.
    if (!state.dataRound.completed) frame.showLevel(level().course, level().number);
    submitSession();
}

void PlayGameDP::announceLevel(int played) {
    // A refused level gets no popup, whose button would begin a round.
    if (!enterLevel()) return;
    const bool isSame = played == level().number;
    levelPopup.txtLevelUp.setMarkup(say(isSame ? cues::sameLevel : cues::newLevel).arg(level().number));
    levelPopup.popUpLevelup.setLook("same", isSame);
    levelPopup.popUpLevelup.open();
    // Two at once make the fanfare louder.
    const Clip cliplevelUp = engine.clip(cues::cliplevelUp);
    audioSource.playOneShot(cliplevelUp);
    audioSource.playOneShot(cliplevelUp);
}

void PlayGameDP::actionNextLevel() {
    frame.Panel.hide();
    beginRound();
}

void PlayGameDP::submitSession() {
    frame.alert.panelAlert.hide();
    session.open();
    // Set before the form is built, which takes its value.
    state.isComplete = state.dataRound.completed;
    results.postSession(state.sessionForm(level().id, state.isComplete),
                        std::bind_front(&SessionPopup::showResult, &session));
}

void PlayGameDP::actionNextCourse() {
    if (!state.dataRound.next_course) return engine.loadScene(scenes::gameList);
    results.chooseCourse<APIServer::DataJsonDP>(state.dataRound.next_course->id,
                                                std::bind_front(&PlayGameDP::NextClass, this));
}

// The course starts at once, under its own log id.
void PlayGameDP::NextClass(APIServer::DataJsonDP reply) {
    state.dataRound = std::move(reply);
    state.beginCourse();
    // Assigned after beginCourse so that the reply's id is the one that stands.
    state.session_log_id = state.dataRound.session_log_id;
    session.close();
    // Skips the level popup that announceLevel would open.
    if (enterLevel()) actionNextLevel();
}
