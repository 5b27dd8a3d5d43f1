/*
 * Plays rounds in which numbers flash one by one and the student's typed entries are compared with
 * the round's answer. While step is Running, update ticks the session clock, flashes the numbers,
 * opens the slots and closes the result popup. A level ends when six answers in a row are right,
 * the clock runs out or the student stops; submitLevel posts it, and applyLevelReply installs the
 * reply and moves on to the next level or the session result. enterLevel must succeed before a
 * round starts, since round() reads through the index list it fills.
 */
#include "games/memory/digit-flash/playgame_tk.h"

#include "games/cycle/cues.h"
#include "games/cycle/playable_rounds.h"

namespace {

constexpr float leadIn = 3;
constexpr int pointsPerAnswer = 10;
constexpr int answersForLevelUp = 6;

constexpr Phrase instruction{
    .en = u"Look at the numbers carefully.", .tr = u"Sayılara dikkatlice bakınız.", .zh = u"请认真仔细看数字"};
constexpr Phrase cliplisten{
    .en = u"digit-flash/cliplisten", .tr = u"digit-flash/cliplistenTuk", .zh = u"digit-flash/cliplistenZh"};

} // namespace

GameEntry digitFlashEntry() {
    return makeEntry<PlaygameTK>({"digit-flash"}, 8, "games/memory/digit-flash/DigitFlash.qml",
                                 &PlaygameTK::State::dataRound);
}

void PlaygameTK::start() {
    btnstart.onTap(this, &PlaygameTK::actionStart);
    result.btnNext.onTap(this, &PlaygameTK::actionNext);
    levelPopup.btnNextLevel.onTap(this, &PlaygameTK::beginRound);
    frame.btnStopGame.onTap(this, &PlaygameTK::actionStopGame);
    session.onNextCourse([this] { actionNextCourse(); });

    state.beginVisit();
    state.isComplete = false;
    preferences.set("answer", "");
    clock.set(state.sessionTime);
    frame.txtTime.setText(clock.text());
    enterLevel();
}

void PlaygameTK::update(float dt) {
    if (step == Step::Idle) return;

    clock.tick(dt);
    frame.txtTime.setText(clock.text());
    // Returning here keeps the round from flashing on; submitLevel sets step to Idle, so the next
    // frames do not post again.
    if (clock.isOver()) return submitLevel();
    flashSequence(dt);

    const ResultTimer::Due due = resultTimer.tick(dt);
    if (due != ResultTimer::Due::Nothing) result.popUpCorrect.close();
    if (due == ResultTimer::Due::GoOn) actionNext();
}

// Sets up the first round of the current reply's level that can be played, if there is one. The label keeps the
// course title of the launch.
bool PlaygameTK::enterLevel() {
    indexRound = 0;
    countAnswer = 0;
    resultTimer.stop();
    txtNumber.hide();
    answer.popUpChoice.hide();
    btnstart.setText(say(words::start));
    frame.showScore(state.score);
    frame.showLevel(state.course, level().number);
    rounds = playableRounds(level().rounds, digit_flash::faultOfRound);

    const QString fault = digit_flash::faultOf(level(), timing);
    if (fault.isEmpty())
        configRound();
    else
        frame.refuseLevel(fault);
    return fault.isEmpty();
}

void PlaygameTK::configRound() {
    strItem.clear();
    indexParent = 0;
    timeHidden = 0;
    audioSource.stop();
    frame.txtInstruction.setText(say(instruction));
    answer.setUp(round().no_items);

    stop(download); // an earlier round's question must not arrive after this one's
    download = run(downloadUrl(round().sound));
}

Routine PlaygameTK::downloadUrl(QString url) {
    soundClip = co_await engine.fetchClip(url);
}

void PlaygameTK::beginRound() {
    step = Step::Running;
    timestart = 0;
    isSound = true;
    frame.Panel.hide();
    btnstart.setInteractable(false);
    audioSource.playOneShot(engine.clip(say(cliplisten)));
}

// Numbers start one interval after the lead-in. With timing 1 and three items they show at about
// 4, 5 and 6 s, and the slots open at about 7 s, so the last number also gets its full interval.
// isSound is false from then on, which keeps the slots from being opened twice.
void PlaygameTK::flashSequence(float dt) {
    timestart += dt;
    if (timestart <= leadIn) return;
    timeHidden += dt;
    if (timeHidden < timing) return;

    timeHidden = 0;
    if (indexParent < round().items.size())
        flash(round().items[indexParent++]);
    else if (std::exchange(isSound, false))
        openSlots();
}

void PlaygameTK::flash(const QString &item) {
    strItem += item;
    txtAnwser.setText("type " + level().type + "\nItem " + strItem + " \nanswer " + round().answer);
    txtNumber.setText(item);
    txtNumber.setPosition(digit_flash::drawPlace(engine.random()));
    txtNumber.show();
}

void PlaygameTK::openSlots() {
    frame.txtInstruction.setText(round().option);
    audioSource.playOneShot(soundClip);
    txtNumber.hide();
    answer.popUpChoice.show();
    btnstart.setText(say(words::submit));
    btnstart.setInteractable(true);
}

// One button both starts and submits. beginRound disables it until openSlots, so a tap while
// Running means submit. An empty entry compares equal to QString(), so a single unfilled slot
// brings the alert instead of a verdict.
void PlaygameTK::actionStart() {
    if (step == Step::Idle)
        beginRound();
    else if (answer.entries().contains(QString()))
        frame.alert.show(say(cues::completeYourAnswer));
    else
        checkAnswer();
}

void PlaygameTK::checkAnswer() {
    btnstart.setText(say(words::start));
    preferences.set("answer", "");
    resultTimer.start();
    frame.Panel.show();
    if (digit_flash::answerText(answer.entries(), level().type) != round().answer) {
        countAnswer = 0;
        return result.open(ResultPopup::Verdict::Wrong, say(cues::incorrectLoudly), "0");
    }
    ++countAnswer;
    state.earn(pointsPerAnswer);
    frame.showScore(state.score);
    result.open(ResultPopup::Verdict::Right, say(cues::correctLoudly), "+10");
    audioSource.playOneShot(engine.clip(cues::clipcorrect));
}

// Runs from the Next button or from the result timer; stopping the timer keeps it from advancing a
// second time. The modulo starts the list over, so with 4 playable rounds index 3 is followed by
// 0. The list is not empty here, because faultOf refuses a level without a playable round.
void PlaygameTK::actionNext() {
    resultTimer.stop();
    answer.popUpChoice.hide();
    if (countAnswer == answersForLevelUp) {
        state.levelUp = true;
        return submitLevel();
    }
    indexRound = (indexRound + 1) % rounds.size();
    configRound();
    beginRound();
}

void PlaygameTK::actionStopGame() {
    // An expired clock makes applyLevelReply end the session even if the reply brings another
    // level.
    clock.expire();
    frame.txtTime.setText(clock.text());
    submitLevel();
}

void PlaygameTK::submitLevel() {
    step = Step::Idle;
    frame.showLoading();
    results.postLevel<APIServer::DataJsonTK>(state.levelForm(level().id),
                                             std::bind_front(&PlaygameTK::applyLevelReply, this));
}

void PlaygameTK::applyLevelReply(APIServer::DataJsonTK reply) {
    state.dataRound = std::move(reply);
    state.levelAccepted(state.dataRound.session_log_id);
    frame.loading.hide();
    if (state.dataRound.completed || clock.isOver())
        submitSession();
    else
        announceLevel();
}

// step is still Idle here, so the clock stands until btnNextLevel calls beginRound. A refused
// level opens no popup, whose button would start a round that cannot be played.
void PlaygameTK::announceLevel() {
    if (!enterLevel()) return;
    levelPopup.txtLevelUp.setText("Level: " + QString::number(level().number));
    levelPopup.popUpLevelup.open();
    audioSource.playOneShot(engine.clip(cues::cliplevelUp));
}

void PlaygameTK::submitSession() {
    answer.popUpChoiceAnswer.close();
    frame.alert.panelAlert.hide();
    result.popUpCorrect.close();
    // Opened before the post, the popup is filled by showResult when the figures arrive.
    session.open();
    state.isComplete = state.dataRound.completed;
    results.postSession(state.sessionForm(level().id, state.isComplete),
                        std::bind_front(&SessionPopup::showResult, &session));
}

void PlaygameTK::actionNextCourse() {
    if (!state.dataRound.next_course) return engine.loadScene(scenes::gameList);
    results.chooseCourse<APIServer::DataJsonTK>(state.dataRound.next_course->id,
                                                std::bind_front(&PlaygameTK::NextClass, this));
}

void PlaygameTK::NextClass(APIServer::DataJsonTK reply) {
    state.dataRound = std::move(reply);
    state.beginCourse();
    session.close();
    announceLevel();
}
