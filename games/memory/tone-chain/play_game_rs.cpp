/*
 * Plays a round's items, asks a question about them and checks the answer in the slots. update
 * drives the clock, the sequence and the result popup's timer, and all three stand still while
 * step is Standing. A round goes from configRound through playSequence, askForAnswer and
 * checkAnswer to actionNext, which sets up the next one. A full streak, the end of the clock or
 * the stop button posts the level, and the reply leads to the next level or to the session's
 * result.
 */
#include "games/memory/tone-chain/play_game_rs.h"

#include "games/cycle/cues.h"
#include "games/cycle/playable_rounds.h"

namespace {

constexpr float leadIn = 3;
constexpr float itemInterval = 1.5F;
constexpr int pointsPerAnswer = 10;
// Right answers in a row, because a wrong one sets the count back to 0.
constexpr int answersForLevelUp = 6;

constexpr Phrase instruction{.en = u"Listen carefully to the following",
                             .tr = u"Lütfen dikkatle dinleyin.",
                             .zh = u"请认真仔细听下面的内容."};

} // namespace

GameEntry toneChainEntry() {
    return makeEntry<PlayGameRS>({"tone-chain"}, 7, "games/memory/tone-chain/ToneChain.qml",
                                 &PlayGameRS::State::dataRound);
}

void PlayGameRS::start() {
    btnstart.onTap(this, &PlayGameRS::actionStart);
    result.btnNext.onTap(this, &PlayGameRS::actionNext);
    levelPopup.btnNextLevel.onTap(this, &PlayGameRS::actionNextLevel);
    frame.btnStopGame.onTap(this, &PlayGameRS::actionStopGame);
    session.onNextCourse([this] { actionNextCourse(); });

    const QHash<QString, QString> clipNames = tone_chain::itemClips(game_lang);
    for (const auto &[key, name] : clipNames.asKeyValueRange()) itemClips[key] = engine.clip(name);

    state.beginVisit();
    state.isComplete = false;
    preferences.set("answer", "");
    clock.set(state.sessionTime);
    frame.txtTime.setText(clock.text());
    enterLevel();
}

void PlayGameRS::update(float dt) {
    if (step == Step::Standing) return;

    clock.tick(dt);
    frame.txtTime.setText(clock.text());
    playSequence(dt);
    // Returns so that a result timer due in the same frame cannot move on to another round after
    // the level is posted.
    if (clock.isOver()) return submitLevel();

    const ResultTimer::Due due = resultTimer.tick(dt);
    if (due != ResultTimer::Due::Nothing) result.popUpCorrect.close();
    if (due == ResultTimer::Due::GoOn) actionNext();
}

// Sets up the first round of the current reply's level that can be played, if there is one.
bool PlayGameRS::enterLevel() {
    indexRound = 0;
    countAnswer = 0;
    resultTimer.stop();
    frame.showScore(state.score);
    frame.showLevel(level().course, level().number);
    btnstart.setText(say(words::start));
    answer.popUpChoice.hide();
    rounds = playableRounds(level().rounds, tone_chain::faultOfRound);

    if (const QString fault = tone_chain::faultOf(level()); !fault.isEmpty()) {
        frame.refuseLevel(fault);
        return false;
    }
    configRound();
    return true;
}

void PlayGameRS::configRound() {
    audioSource.stop();
    stop(download); // a late question would talk over the next sequence
    indexParent = indexChild = 0;
    timeStart = 0;
    frame.txtInstruction.setText(say(instruction));
    // Between rounds play goes on at once. After a post the step is Standing, so the new level
    // stays silent until actionNextLevel.
    if (step == Step::Running) listen();

    using Numbers = tone_chain::AnswerSlots::Numbers;
    answer.setUp(round().no_items, level().type == "X" ? Numbers::Typed : Numbers::Picked);
    popUpSound.show();
    if (const size_t groups = round().items.size(); groups >= 1 && groups <= sounds.size())
        for (size_t group = 0; group < sounds.size(); ++group) sounds[group].setVisible(group < groups);
}

void PlayGameRS::listen() {
    isSound = true;
    btnstart.setInteractable(false);
    audioSource.playOneShot(cliplisten);
}

void PlayGameRS::playSequence(float dt) {
    timeStart += dt;
    if (timeStart <= leadIn) return;
    state.timeSound += dt;
    if (state.timeSound <= itemInterval) return;

    const auto &groups = round().items;
    if (indexParent >= groups.size()) {
        // This branch is reached in each frame until the next round; the exchange lets only the
        // first one ask.
        if (std::exchange(isSound, false)) askForAnswer();
    } else if (indexChild >= groups[indexParent].size()) {
        indexChild = 0;
        ++indexParent;
    } else {
        playItem(groups[indexParent][indexChild++]);
    }
}

void PlayGameRS::playItem(const QString &item) {
    qCDebug(gameLog) << "item" << item << "answer" << round().answer;
    txtAnwser.setText("Sound " + item + " \nanswer " + round().answer);
    audioSource.playOneShot(itemClips.value(item));
    if (indexParent < sounds.size()) sounds[indexParent].play("sound-Play");
    state.timeSound = 0;
}

void PlayGameRS::askForAnswer() {
    frame.txtInstruction.setText(round().option);
    // The handle is kept so that configRound and submitLevel can stop a question that is still
    // loading.
    download = run(downloadUrl(round().sound));
    btnstart.setText(say(words::submit));
    btnstart.setInteractable(true);
    popUpSound.hide();
    answer.popUpChoice.show();
}

// The url is taken by value, because the routine outlives the call that passed it.
Routine PlayGameRS::downloadUrl(QString url) {
    qCDebug(gameLog) << url;
    const Clip question = co_await engine.fetchClip(url);
    audioSource.playOneShot(question);
}

void PlayGameRS::actionStart() {
    // The button has two uses: while Standing it starts play, afterwards it hands in the answer.
    // listen disables it until the question is asked, so nothing can be submitted during the
    // sequence.
    if (step == Step::Standing) {
        step = Step::Running;
        listen();
    } else if (answer.values().contains(QString())) {
        frame.alert.show(say(cues::completeYourAnswer));
    } else {
        btnstart.setText(say(words::start));
        checkAnswer();
    }
}

void PlayGameRS::checkAnswer() {
    // Joined in slot order without a separator: slots 3 and 10 give 310, which must equal the
    // answer exactly.
    const QString given = answer.values().join(QString());
    qCDebug(gameLog) << "answer choice" << given;
    frame.Panel.show();
    if (given == round().answer) {
        qCDebug(gameLog) << "answer" << countAnswer;
        ++countAnswer;
        state.earn(pointsPerAnswer);
        frame.showScore(state.score);
        result.open(ResultPopup::Verdict::Right, say(cues::correctLoudly), "+10");
        audioSource.playOneShot(engine.clip(cues::clipcorrect));
    } else {
        countAnswer = 0;
        result.open(ResultPopup::Verdict::Wrong, say(cues::incorrectLoudly), "0");
    }
    resultTimer.start();
    preferences.set("answer", "");
}

void PlayGameRS::actionNext() {
    // Stopped first, since a press of btnNext would otherwise be followed by the timer's own call,
    // which would skip a round.
    resultTimer.stop();
    answer.popUpChoice.hide();
    popUpSound.show();
    if (countAnswer == answersForLevelUp) {
        state.levelUp = true;
        return submitLevel();
    }
    // Starts over after the last round: of 4, index 3 is followed by 0. rounds must not be empty,
    // or the remainder would divide by zero.
    indexRound = (indexRound + 1) % rounds.size();
    frame.Panel.hide();
    configRound();
}

void PlayGameRS::actionStopGame() {
    // With the clock expired, the reply leads to the session's result instead of another level.
    clock.expire();
    frame.txtTime.setText(clock.text());
    submitLevel();
}

void PlayGameRS::submitLevel() {
    // Halts the work of update, so the clock does not run while the reply is awaited.
    step = Step::Standing;
    stop(download); // the question would talk over the popups that follow
    frame.showLoading();
    results.postLevel<APIServer::DataJsonRS>(state.levelForm(level().id),
                                             std::bind_front(&PlayGameRS::applyLevelReply, this));
}

void PlayGameRS::applyLevelReply(APIServer::DataJsonRS reply) {
    state.dataRound = std::move(reply);
    state.levelAccepted(state.dataRound.session_log_id);
    frame.loading.hide();
    if (state.dataRound.completed || clock.isOver())
        submitSession(state.dataRound.completed);
    else
        announceLevel();
}

void PlayGameRS::announceLevel() {
    if (!enterLevel()) return;
    levelPopup.txtLevelUp.setText("Level: " + QString::number(level().number));
    levelPopup.popUpLevelup.open();
    audioSource.playOneShot(engine.clip(cues::cliplevelUp));
}

void PlayGameRS::actionNextLevel() {
    step = Step::Running;
    frame.Panel.hide();
    listen();
}

void PlayGameRS::submitSession(bool completed) {
    // The clock can run out while one of these is open, so all are closed before the result shows.
    answer.closePickers();
    frame.alert.panelAlert.hide();
    result.popUpCorrect.close();
    session.open();
    state.isComplete = completed;
    results.postSession(state.sessionForm(level().id, completed),
                        std::bind_front(&SessionPopup::showResult, &session));
}

void PlayGameRS::actionNextCourse() {
    if (!state.dataRound.next_course) return engine.loadScene(scenes::gameList);
    results.chooseCourse<APIServer::DataJsonRS>(state.dataRound.next_course->id,
                                                std::bind_front(&PlayGameRS::NextClass, this));
}

// The course runs on the time that is left, and under the last session's log id until its first level reply.
void PlayGameRS::NextClass(APIServer::DataJsonRS reply) {
    state.dataRound = std::move(reply);
    state.beginCourse();
    session.close();
    // A course opens through the same popup as a new level, and its button starts the sequence.
    announceLevel();
}
