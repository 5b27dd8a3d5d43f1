/*
 * Runs the game on a clock that ticks only while the step is Running. A hit on the next target
 * raises the score and the count, from time to time scrolls the view and, after the last target,
 * starts the page again. At the midway minute, at the end and on closing, the level is posted and
 * play stands Idle until the reply. The reply replaces dataRound, from which level() reads, and
 * leads to a verdict whose button either resumes play or posts the session.
 */
#include "games/memory/target-scroll/play_game_cc.h"

#include "games/cycle/cues.h"

namespace {

constexpr int midwayMinute = 2;
constexpr int linesPerStep = 2;

constexpr Phrase levelWon{.en = u"<size=35>Level Up!</size> \nYou are now in \n <color=red>Level %1</color> ",
                          .zh = u"<size=35>升级！！！</size> \n现在你在第 \n <color=red>%1 级</color> "};
constexpr Phrase levelKept{.en = u"Sorry! You are still in \n<color=red>Level %1</color>",
                           .zh = u"抱歉，您的答案仍然不正确！\n<color=red>%1级</color>"};

} // namespace

GameEntry targetScrollEntry() {
    return makeEntry<PlayGameCC>({"target-scroll"}, 22, "games/memory/target-scroll/TargetScroll.qml",
                                 &PlayGameCC::State::dataRound);
}

void PlayGameCC::start() {
    btnstart.onTap(this, &PlayGameCC::actionStart);
    btnReplay.onTap(this, &PlayGameCC::actionReplay);
    levelPopup.btnNextLevel.onTap(this, &PlayGameCC::actionNextLevel);
    popUpTryLv.closesOn(btnNextTryLv);
    btnNextTryLv.onTap(this, &PlayGameCC::actionNextLevel);
    frame.btnStopGame.onTap(this, &PlayGameCC::actionCloseGame2);
    session.onNextCourse([this] { actionNextCourse(); });

    state.beginVisit(CourseState::LogId::Kept);
    state.isComplete = false;
    frame.showScore(state.score);
    btnstart.setText(say(words::start));
    beginCourse();
    enterLevel();
}

void PlayGameCC::update(float dt) {
    if (step == Step::Idle) return;

    clock.tick(dt);
    frame.txtTime.setText(clock.text());
    // The minute lasts many frames, so isSumbit keeps the level from being posted on each of them.
    if (clock.minuteCount == midwayMinute && !isSumbit) {
        submitMidway();
    } else if (clock.isOver()) {
        state.levelUp = hasEarnedLevel();
        submitAtEnd();
    }
}

void PlayGameCC::beginCourse() {
    isSumbit = false;
    btnstart.setInteractable(true);
    clock.set(state.sessionTime);
    frame.txtTime.setText(clock.text());
}

// Shows the current reply's level. False if it cannot be played and would have to be: a session that is over
// still gets its result.
bool PlayGameCC::enterLevel() {
    countAnswer = 0;
    // Drawn once a level, so all its pages keep one colour.
    rdBg = engine.random().range(0, target_scroll::shapeColours.size());
    frame.showLevel(level().course, level().number);

    const QString fault = target_scroll::faultOf(level());
    // Checked before the page is built, because the layout reads the grid's first row.
    if (fault.isEmpty()) newPage();
    if (fault.isEmpty() || clock.isOver()) return true;
    frame.refuseLevel(fault);
    return false;
}

// The same grid starts over at its first target; countAnswer is kept, so hits add up over the
// pages of a level.
void PlayGameCC::newPage() {
    number = 1;
    indexScroll = 0;
    frame.txtInstruction.setText(level().question);
    page.configshowGird(level(), rdBg);
}

void PlayGameCC::actionStart() {
    enter(Step::Running);
    btnstart.setInteractable(false);
}

// The grid takes taps only while the clock runs.
void PlayGameCC::enter(Step next) {
    step = next;
    page.setTakesTaps(step == Step::Running);
}

void PlayGameCC::actionChoice(int numberGird, Button &btnTouch) {
    // A target tapped out of turn is ignored and costs nothing.
    if (step == Step::Idle || numberGird != number) return;

    page.markFound(btnTouch);
    ++number;
    ++countAnswer;
    state.earn(1);
    frame.showScore(state.score);
    audioSource.playOneShot(engine.clip(cues::clipcorrect));
    txtAnwser.setText("count Answer " + QString::number(countAnswer));

    // With 4 answers a line, each eighth hit scrolls. The product is taken in 64 bits so that a
    // large value cannot overflow; with 0 the count never matches and the view stays.
    if (++indexScroll == linesPerStep * qint64{level().answers_per_line}) {
        indexScroll = 0;
        page.moveDown();
    }
    // newPage rewinds, which replaces a scroll step begun by this same hit.
    if (number > level().no_answers) newPage();
}

void PlayGameCC::actionReplay() {
    countAnswer = 0;
    btnReplay.hide();
    newPage();
}

// If this post fails, play goes on and the next one carries its points.
void PlayGameCC::submitMidway() {
    // Set before the post, so a failed one is not sent again within the same minute.
    isSumbit = true;
    state.levelUp = hasEarnedLevel();
    submitLevelWEB([this](const QString & /*error*/) {
        frame.loading.hide();
        frame.Panel.hide();
        enter(Step::Running);
    });
}

void PlayGameCC::submitAtEnd() {
    // Expiring matters when the student closes early: the verdict's button then leads to the
    // session's result, not back to play.
    clock.expire();
    frame.txtTime.setText("00:00");
    submitLevelWEB();
}

void PlayGameCC::actionCloseGame2() {
    // Closing early forgoes the next level, however many hits were made.
    state.levelUp = false;
    submitAtEnd();
}

void PlayGameCC::submitLevelWEB(ResultPoster::OwnRetry onFailure) {
    // Idle comes first, so neither the clock nor the taps go on while the reply is awaited.
    enter(Step::Idle);
    frame.showLoading();
    results.postLevel<APIServer::DataJsonCC>(
        state.levelForm(level().id), std::bind_front(&PlayGameCC::applyLevelReply, this), std::move(onFailure));
}

void PlayGameCC::applyLevelReply(APIServer::DataJsonCC reply) {
    // Kept before the reply is taken in, since the verdict is about the level just posted.
    const bool isWon = state.levelUp;
    state.dataRound = std::move(reply);
    state.levelAccepted(state.dataRound.session_log_id);
    state.isComplete = state.dataRound.completed;
    frame.loading.hide();
    btnReplay.hide();
    if (state.isComplete) return submitSession(true);
    if (!enterLevel()) return;

    (isWon ? levelPopup.txtLevelUp : txtTryLv).setMarkup(say(isWon ? levelWon : levelKept).arg(level().number));
    // NextClass opens the same popup with this look off, so it is set again here.
    popUpTryLv.setLook("same", true);
    (isWon ? levelPopup.popUpLevelup : popUpTryLv).open();
    // Twice at once, so that a verdict sounds louder than the start of a course.
    const Clip fanfare = engine.clip(cues::cliplevelUp);
    audioSource.playOneShot(fanfare);
    audioSource.playOneShot(fanfare);
}

void PlayGameCC::actionNextLevel() {
    // Both verdict popups end here; if time is left, play resumes on the same clock.
    if (clock.isOver()) return submitSession(false);
    frame.Panel.hide();
    actionStart();
}

void PlayGameCC::submitSession(bool completed) {
    session.open();
    results.postSession(state.sessionForm(level().id, completed),
                        std::bind_front(&SessionPopup::showResult, &session));
}

void PlayGameCC::actionNextCourse() {
    if (!state.dataRound.next_course) return engine.loadScene(scenes::gameList);
    results.chooseCourse<APIServer::DataJsonCC>(state.dataRound.next_course->id,
                                                std::bind_front(&PlayGameCC::NextClass, this));
}

void PlayGameCC::NextClass(APIServer::DataJsonCC reply) {
    state.dataRound = std::move(reply);
    state.beginCourse();
    state.session_log_id = state.dataRound.session_log_id;
    session.close();
    beginCourse();
    if (!enterLevel()) return;

    txtTryLv.setText("Level: " + QString::number(level().number));
    popUpTryLv.setLook("same", false);
    popUpTryLv.open();
    audioSource.playOneShot(engine.clip(cues::cliplevelUp));
}
