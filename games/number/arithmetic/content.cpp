/*
 * Runs an arithmetic level as a row of round types, from the Start button to the server's reply
 * with the next level. start() wires the buttons and begins the first level if it is accepted;
 * from then on update() drives both clocks and playRound() while step is Running. Answers change
 * the shared Round, showSquares() draws it, and showNextType() settles the outcome.
 * actionNextType() then goes back to the squares, sets up the next type or submits the level.
 * Setting step to Standing is what stops the clocks and the taps on squares.
 */
#include "games/number/arithmetic/content.h"

#include "games/number/arithmetic/texts.h"

using arithmetic::MathType;
using arithmetic::Round;
using arithmetic::RoundType;
namespace texts = arithmetic::texts;

namespace {

constexpr int pointsPerAnswer = 10;
constexpr int pairsThatMayBeSkipped = 2;
constexpr auto noTime = "00:00";

void tick(SessionClock &clock, Text &shown, float dt) {
    clock.tick(dt);
    shown.setText(clock.isOver() ? noTime : clock.text());
}

} // namespace

GameEntry arithmeticEntry() {
    GameEntry entry = makeEntry<Content>({"arith-plus", "arith-minus", "arith-times"}, 27,
                                         "games/number/arithmetic/Arithmetic.qml", &Content::State::dataround);
    // The reply does not carry the math type, so it is taken from the launch code. It has to be in
    // the state before acceptLevel() runs, since faultOf() judges the level by it.
    entry.launch = [common = entry.launch](Shell &shell, const Launch &launch, const QByteArray &reply) {
        if (!common(shell, launch, reply)) return false;
        shell.state<Content::State>().mathType = arithmetic::mathTypeOf(launch.code);
        return true;
    };
    return entry;
}

void Content::start() {
    btnStart.onTap(this, &Content::actionStart);
    btnSubmitInput.onTap(this, &Content::actionaddAnswer);
    btnClosePopupInput.onTap(this, &Content::actionClosePopupInput);
    btnNextType.onTap(this, &Content::actionNextType);
    btnDoneBonus.onTap(this, &Content::actionNextType);
    btnSkip.onTap(this, &Content::actionSkip);
    btnSkipEndType.onTap(this, &Content::actionSkip);
    levelPopup.btnNextLevel.onTap(this, &Content::actionDoneLevel);
    btnCongratulation.onTap([this] { results.afterPost([this] { actionNextCourse(); }); });
    session.onDone([this] { engine.loadScene(scenes::gameList); });
    session.btnNextCourse.hide();
    frame.btnStopGame.hide();
    btnStart.hide();
    btnSkip.hide();

    txtTitleBonus.setText(say(texts::bonus));
    txtTitleInput.setText(say(texts::inputTitle));
    txtInput.setPlaceholder(say(texts::inputPlaceholder));
    txtTextCongratulation.setText(say(texts::congratulation));
    btnSubmitInput.setText(say(words::submit));

    state.beginVisit(CourseState::LogId::Kept);
    frame.showScore(state.score);
    sessionClock.set(state.sessionTime);
    txtSessionTime.setText(sessionClock.text());
    // A refused level leaves step at Standing, so update() does nothing and Start stays hidden.
    if (acceptLevel()) actionDoneLevel();
}

void Content::update(float dt) {
    // Both clocks stand still here. They run on behind the "still incorrect" popup, because step
    // stays Running while an answer can be corrected.
    if (step == Step::Standing) return;

    tick(roundClock, frame.txtTime, dt);
    tick(sessionClock, txtSessionTime, dt);
    // First, so that a bonus won in the session's last frame is sent too.
    playRound(dt);
    if (sessionClock.isOver()) {
        // A level cut short by the session clock is posted with 0 correct answers, though the
        // points earned stay in the score. submitLevel() sets step to Standing, so this does not
        // repeat in the next frame.
        correct_answers = 0;
        frame.showScore(state.score);
        submitLevel();
    }
}

void Content::setupType() {
    const APIServer::dataMM &data = levelData().data[indexType];
    round.setupType(data);
    grid.build(data);
    showSquares();
    keypad.actionClear();
    timeRound();
    frame.txtInstruction.setText(data.instruction);
    frame.Panel.hide();
    btnSkip.hide();
    btnStart.setText(say(words::start));
    btnStart.show();
}

// The label shows 00:00 until the first tick after Start writes the time that is left.
void Content::timeRound() {
    roundClock.set(levelData().round_duration);
    frame.txtTime.setText(noTime);
}

void Content::actionStart() {
    btnStart.hide();
    // One button serves twice: the first tap starts the type, and later taps, when it reads as
    // Submit, check the answers.
    if (step == Step::Running) return checkAnswertType();
    step = Step::Running;
    showSquares();
    btnStart.setText(say(words::submit));
}

void Content::playRound(float dt) {
    if (roundClock.isOver()) {
        // Set before the check, so that the outcome is settled once and the popup offers no Skip.
        step = Step::Standing;
        return checkAnswertType();
    }
    if (round.canBeSubmitted()) btnStart.show();
    // Type B has no Submit, so finding the last pair ends it.
    if (round.type() == RoundType::B && round.missing() == 0) {
        round.disableSquares();
        showNextType();
    }
    // The timer counts only while something can be revealed, because isDue() is not called
    // otherwise.
    if (round.isRevealing() && revealTimer.isDue(dt)) {
        round.reveal();
        revealTimer.revealed();
        showSquares();
    }
}

void Content::checkAnswertType() {
    // Comes before showNextType(), which redraws the squares and so brings the red ones to the
    // screen.
    if (round.markMistakes(roundClock.isOver() ? Round::Time::Up : Round::Time::Left))
        audioSoucre.playOneShot(clipError);
    showNextType();
}

void Content::showNextType() {
    closeInput("PopupInputMM-backStop");
    frame.Panel.show();
    if (round.isPassed()) {
        const int bonus = levelData().data[indexType].bonus_point;
        step = Step::Standing;
        flagIncorrect = false;
        state.earn(bonus);
        txtPonitBonus.setText(QString::number(bonus));
        popupEndType.play("popupEndType");
        popupBonus.play("PopupBonus-Start");
        audioSoucre.playOneShot(clipCorrect);
    } else {
        // Decides what the popup's button does in actionNextType(). With time left and one wrong
        // entry it is true and the student returns to the same squares; once time is up it is
        // false and play moves on.
        flagIncorrect = !roundClock.isOver() && !(round.missing() > 0 && state.mathType == MathType::MulDiv);
        txtEndType.setText(say(roundClock.isOver() ? texts::timeUp : texts::stillIncorrect));
        // This popup hides nothing in the round's state, so Skip carries over only if it was
        // already on offer and time remains.
        btnSkipEndType.setVisible(btnSkip.isVisible() && step == Step::Running);
        popupEndType.setLook("timeUp", roundClock.isOver());
        popupEndType.play("popupEndType-Start");
    }
    frame.showScore(state.score);
}

void Content::closeRoundPopups() {
    closeInput("PopupInputMM-backStop");
    popupEndType.play("popupEndType");
    popupBonus.play("PopupBonus-End");
}

void Content::actionNextType() {
    closeRoundPopups();
    if (flagIncorrect) return frame.Panel.hide();

    // After a timeout or a pass, the next tap on Start must begin the type instead of checking it,
    // which actionStart() tells by this.
    step = Step::Standing;
    if (++indexType < levelData().data.size()) return setupType();
    timeRound();
    submitLevel();
}

void Content::actionSquare(int index) {
    if (step == Step::Standing) return;
    audioSoucre.playOneShot(clipSquare);
    if (round.type() == RoundType::B) return actionAnswerTypeB(index);

    square = index;
    // Recolours the square before showSquares() draws it; `square` remembers it until
    // closeInput().
    round.beginEntry(index);
    showSquares();
    frame.Panel.show();
    popupInputText.play("PopupInputMM-start");
}

void Content::actionaddAnswer() {
    if (txtInput.text().isEmpty()) return frame.alert.show(say(texts::emptyEntry));

    // The entry must be stored before closeInput(), which resets `square` and clears the typed
    // text.
    if (round.enter(square.value(), txtInput.text()) == Round::Entry::Earned) countRightAnswer();
    // Ends the wait of up to eight seconds, so that only the one-second count is left before the
    // next reveal.
    if (round.type() == RoundType::D) revealTimer.timeWaiting = 0;
    closeInput("PopupInputMM-Back");
    frame.Panel.hide();
}

void Content::actionClosePopupInput() {
    round.cancelEntry(square.value());
    closeInput("PopupInputMM-backStop");
    frame.Panel.hide();
}

// Also runs when no entry is open, as when an outcome is shown. `square` is reset before the
// redraw, so no square is still drawn as the one being typed.
void Content::closeInput(const QString &animatorState) {
    square.reset();
    showSquares();
    keypad.actionClear();
    frame.alert.panelAlert.hide();
    popupInputText.play(animatorState);
}

void Content::actionAnswerTypeB(int index) {
    const Round::Pick pick = round.pick(index);
    if (pick == Round::Pick::WrongPair) audioSoucre.playOneShot(clipError);
    // A first tap is Pending and a wrong pair changes no square's text, so neither needs a redraw.
    if (pick != Round::Pick::RightPair) return;

    countRightAnswer();
    showSquares();
    audioSoucre.playOneShot(clipSquareTypeB);
    // Skip appears when exactly two pairs are missing and stays while the last one is sought. A
    // type that starts with two never reaches this count after a find, so it gets no Skip.
    if (state.mathType == MathType::MulDiv && round.missing() == pairsThatMayBeSkipped) btnSkip.show();
}

void Content::actionSkip() {
    btnSkip.hide();
    // Leaves nothing missing or incorrect, so showNextType() takes the passed branch and pays the
    // bonus.
    round.skip();
    showNextType();
}

void Content::countRightAnswer() {
    state.earn(pointsPerAnswer);
    ++correct_answers;
}

// Puts the current reply's level into the header, and tells whether it can be played.
bool Content::acceptLevel() {
    level = levelData().number;
    frame.txtLevel.setText(state.course + " - Level " + QString::number(level));
    const QString fault = arithmetic::faultOf(levelData(), state.mathType);
    if (!fault.isEmpty()) frame.refuseLevel(fault);
    return fault.isEmpty();
}

void Content::actionDoneLevel() {
    indexType = 0;
    correct_answers = 0;
    revealTimer = {};
    // A new Round drops the old squares, which setupType() would otherwise keep standing for an
    // unknown type.
    round = Round(state.mathType);
    grid.clear();
    setupType();
}

void Content::submitLevel() {
    // Keeps update() from submitting the level again while the reply is awaited.
    step = Step::Standing;
    closeRoundPopups();
    btnStart.hide();
    frame.showLoading();
    Form form = state.levelForm(levelData().id);
    form.add("correct_answers", correct_answers).add("new_instruction", 1);
    results.postLevel<APIServer::DataJsonMM>(form, std::bind_front(&Content::applyLevelReply, this));
}

void Content::adopt(APIServer::DataJsonMM reply) {
    state.dataround = std::move(reply);
    // The reply has been moved from, so the id is read from its new place.
    state.levelAccepted(state.dataround.session_log_id);
}

void Content::applyLevelReply(APIServer::DataJsonMM reply) {
    adopt(std::move(reply));
    frame.loading.hide();
    // Completion is tested first, so a course finished as the session runs out still gets its
    // congratulation. The session is posted in both cases.
    if (state.dataround.completed) {
        state.isComplete = true;
        popUpCongratulation.open();
        submitSession();
    } else if (sessionClock.isOver()) {
        session.open();
        submitSession();
    } else {
        announceLevel();
    }
}

void Content::announceLevel() {
    // Compared before acceptLevel() overwrites `level`: with 4 on show, a reply of 4 stays and a
    // reply of 5 is a new level.
    const bool stays = level == levelData().number;
    if (!acceptLevel()) return;
    levelPopup.txtLevelUp.setMarkup(say(stays ? texts::levelStays : texts::levelUp).arg(level));
    levelPopup.popUpLevelup.setLook("same", stays);
    levelPopup.popUpLevelup.open();
}

void Content::submitSession() {
    results.postSession(state.sessionForm(levelData().id, state.dataround.completed),
                        std::bind_front(&SessionPopup::showResult, &session));
}

void Content::actionNextCourse() {
    if (!state.dataround.next_course) return engine.loadScene(scenes::gameList);
    results.chooseCourse<APIServer::DataJsonMM>(state.dataround.next_course->id,
                                                std::bind_front(&Content::NextClass, this));
}

// The course runs on the time that is left, under the title that the game was opened with.
void Content::NextClass(APIServer::DataJsonMM reply) {
    adopt(std::move(reply));
    popUpCongratulation.close();
    if (!acceptLevel()) return;
    levelPopup.txtLevelUp.setText("Level " + QString::number(level));
    levelPopup.popUpLevelup.setLook("same", false);
    // Play does not begin here; the popup's button runs actionDoneLevel(), which sets up the first
    // type.
    levelPopup.popUpLevelup.open();
}
