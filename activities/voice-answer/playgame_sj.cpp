/*
 * Takes a spoken answer to each level through a chain of steps: Ready, Question, Answer, Review
 * and Submit, after which the reply starts the next level or posts the session. `step` decides
 * what update() and the START button do, and in Idle neither does anything, so the time stands
 * still while a reply is awaited. One clock runs through all levels, whereas `window` is filled
 * anew for each answer. An empty recording leads through Retake back to Answer.
 */
#include "activities/voice-answer/playgame_sj.h"

#include "engine/files.h"

namespace {

constexpr int longestRecording = 60;
constexpr float submitDelay = 2;
constexpr auto recordFile = "fileRecord.wav";

} // namespace

GameEntry voiceAnswerEntry() {
    return makeEntry<PlaygameSJ>({"voice-answer"}, 6, "activities/voice-answer/VoiceAnswer.qml",
                                 &PlaygameSJ::State::Course);
}

void PlaygameSJ::start() {
    btnStart.onTap(this, &PlaygameSJ::startGame);
    btnSubmit.onTap(this, &PlaygameSJ::actionSubmit);
    frame.alert.btnClose.onTap(this, &PlaygameSJ::retake);
    session.onDone([this] { frame.exit.actionEndClass(); });
    session.onNextCourse([this] { actionNextCourse(); });
    // The button is the context object, so the connection ends with it and the lambda cannot run
    // later.
    QObject::connect(&engine, &Engine::suspendedChanged, &btnStart, [this] {
        // There is no recorder before the first level is shown, nor after timeUp().
        if (recorder) recorder->setPaused(engine.isSuspended());
    });

    session.speakEnglish();
    session.btnDone.setText("Done");
    session.btnNextCourse.setText("Next course");
    frame.alert.btnClose.setText("Close");
    frame.btnStopGame.hide();
    frame.txtTime.setText("0:00");
    btnStart.setText("START");
    popUpStart.hide();
    btnStart.setInteractable(false);
    // Without this flag the screen stays as it is here, with START disabled. The flag is cleared
    // below, so it counts for one start.
    if (!preferences.flag("start")) return;

    state.beginVisit();
    clock.set(state.sessionTime);
    frame.txtTime.setText(QString("%1:%2").arg(clock.minuteCount).arg(clock.secondsCount));
    for (const char *key : {"start", "isSession", "record"}) preferences.setFlag(key, false);
    preferences.set("option", "1");
    if (showLevel()) enter(Step::Ready);
}

void PlaygameSJ::update(float dt) {
    if (step == Step::Idle || step == Step::Ready) return;
    // Raised by applyLevelReply() and NextClass(). It has to be handled before UpdateTimerUI(),
    // which may fill the window for the next answer in this same frame.
    if (preferences.flag("resetTimeRecord")) {
        preferences.setFlag("resetTimeRecord", false);
        window = {};
    }
    clock.tick(dt);
    frame.txtTime.setText(clock.text());
    // Can move the step on, so the checks below already see the new one.
    UpdateTimerUI(dt);

    // An answer that was handed in still goes out when the time is up; its reply then ends the session.
    if (step == Step::Submit) {
        timeloading += dt;
        // submitLevel() enters Idle, so the answer is posted once and not again in the next frame.
        if (timeloading > submitDelay) submitLevel();
    } else if (clock.isOver()) {
        timeUp();
    }
}

void PlaygameSJ::enter(Step next) {
    step = next;
    // START and SUBMIT count in these steps alone, and only then is the button offered as one that takes a tap.
    btnStart.setInteractable(step == Step::Ready || step == Step::Answer);
    popUpStart.setLook("listening", step == Step::Question);
    popUpStart.setLook("recording", step == Step::Answer);
}

// Shows the current reply's level, if that can be played.
bool PlaygameSJ::showLevel() {
    frame.showLevel(level().course, level().number);
    if (level().time_level < 0) {
        frame.refuseLevel("its answer window is negative");
        return false;
    }
    // Otherwise a late picture of the last level could replace this level's.
    stop(imageDownload);
    imageDownload = run(LoadImage(level().image));
    frame.txtInstruction.setText(level().instruction);
    txtTimeRecord.setText("00:00");
    makeRecorder();
    return true;
}

Routine PlaygameSJ::LoadImage(QString address) {
    const QImage picture = co_await engine.fetchImage(address);
    if (!picture.isNull()) image.setImage(picture);
    // Done for a null picture too, so that a failed download does not leave the panel up.
    frame.Panel.hide();
}

void PlaygameSJ::startGame() {
    if (step == Step::Ready) {
        askQuestion();
        popUpStart.show();
        popUpStart.play("popUpStart-go");
        btnStart.setText("SUBMIT");
    } else if (step == Step::Answer) {
        // Freezes the window, so that the time sent is the time of this tap.
        window.isStopRecord = false;
        review();
    }
}

void PlaygameSJ::askQuestion() {
    enter(Step::Question);
    // Raised before the download starts. timeQuestion may still be below 0 from the last question,
    // and UpdateTimerUI() would then open the answer window at once.
    isQuestionOnItsWay = true;
    soundDownload = run(downloadUrl(level().sound));
}

Routine PlaygameSJ::downloadUrl(QString address) {
    const Clip question = co_await engine.fetchClip(address);
    // Lowered before the check for an empty clip, so that a question that could not be fetched
    // does not hold up the level: the window then opens as soon as timeQuestion is below 0.
    isQuestionOnItsWay = false;
    if (question.isEmpty()) co_return;
    audioSource.playOneShot(question);
    // Counted down by UpdateTimerUI(), so after a question of 4 seconds the answer window opens
    // some 4 seconds later.
    timeQuestion = question.length();
}

// Replaces the recorder of the last level or attempt, if there is one. It must have run before
// openWindow(), which uses the recorder unchecked.
void PlaygameSJ::makeRecorder() {
    recorder.emplace(*engine.platform.microphone);
    recorder->OnError = [](const QString &error) { qCWarning(gameLog).noquote() << error; };
    recorder->Init();
}

void PlaygameSJ::UpdateTimerUI(float dt) {
    timeQuestion -= dt;
    if (step == Step::Question && !isQuestionOnItsWay && timeQuestion < 0) openWindow(level().time_level);
    // The window stands still in these two steps. In Review and Submit it still ticks, unless the
    // student stopped early.
    if (step == Step::Question || step == Step::Retake) return;

    window.tick(dt);
    txtTimeRecord.setText(window.text());
    txtTimeRecordSubmit.setText(window.text());
    // With a time_level of 0 the first tick already ends the window, so the review opens in the
    // frame in which the recording began.
    if (step == Step::Answer && window.isOver()) review();
}

void PlaygameSJ::openWindow(int duration) {
    enter(Step::Answer);
    // The other fields fall back to their defaults. That includes isStopRecord, without which the
    // window would stay frozen after an early stop.
    window = {.timeSubmitLv = static_cast<float>(duration)};
    recorder->StartRecording(longestRecording);
}

void PlaygameSJ::review() {
    enter(Step::Review);
    frame.Panel.show();
    popUpReviewSubmit.open();
    recorder->StopRecording();
    // After a failed save the file still holds an earlier answer, perhaps another student's.
    const QString path = engine.dataFile(recordFile);
    record = recorder->Save(path, recorder->Clip()) ? readFile(path) : QByteArray();
}

void PlaygameSJ::actionSubmit() {
    audioSource.stop();
    // Nothing is posted without a recording. The alert's close button leads to retake().
    if (record.isEmpty()) {
        enter(Step::Retake);
        popUpReviewSubmit.close();
        frame.alert.show(recorder->isReady() ? "Nothing was recorded. Please answer again."
                                             : "Microphone not found. Please connect one and answer again.");
        return;
    }
    // Only marks the answer as handed in: update() counts timeloading up and posts once it is past
    // 2 seconds.
    enter(Step::Submit);
    timeloading = 0;
    frame.loading.show();
}

void PlaygameSJ::retake() {
    frame.Panel.hide();
    // Set up again, since the alert may have asked the student to connect a microphone.
    makeRecorder();
    // A level that allows no time at all could otherwise never be answered.
    openWindow(level().time_level > 0 ? level().time_level : longestRecording);
}

void PlaygameSJ::submitLevel() {
    enter(Step::Idle);
    Form form;
    // `record` is moved out and left empty, so this answer cannot go out again with a later level.
    // The time is cut to whole seconds: 7.9 is sent as 7.
    form.add("subgame_course_id", state.coursesId)
        .add("course_level_id", level().id)
        .addFile("record", std::exchange(record, {}), recordFile, "audio/x-wav")
        .add("time", static_cast<int>(window.timeRecordSubmit))
        .add("session_log_id", state.session_log_id)
        .add("new_session", state.newSession);
    results.postLevel<APIServer::dataChooceCourses>(form, std::bind_front(&PlaygameSJ::applyLevelReply, this));
}

void PlaygameSJ::applyLevelReply(APIServer::dataChooceCourses reply) {
    state.Course = std::move(reply);
    state.levelAccepted(state.Course.session_log_id);
    state.isComplete = state.Course.completed;
    preferences.setFlag("resetTimeRecord", true);
    frame.loading.hide();
    popUpReviewSubmit.close();
    // Asked before the clock, because timeUp() would set isComplete back to false for a course
    // completed by its last answer.
    if (state.Course.completed)
        submitSession();
    else if (clock.isOver())
        timeUp();
    else
        startNextLevel();
}

void PlaygameSJ::startNextLevel() {
    // Later levels go straight to their question; only the first one waits for START.
    if (showLevel()) askQuestion();
}

// An answer that has not been handed in is dropped, and the microphone with it.
void PlaygameSJ::timeUp() {
    // In Idle update() returns early, so it does not come here again in the next frame.
    enter(Step::Idle);
    // A question that is still loading must not start to play under the session popup.
    stop(soundDownload);
    audioSource.stop();
    // A further course gets a new recorder through showLevel().
    recorder.reset();
    state.isComplete = false;
    preferences.setFlag("isSession", true);
    frame.alert.panelAlert.hide();
    popUpReviewSubmit.close();
    submitSession();
}

void PlaygameSJ::submitSession() {
    frame.Panel.show();
    session.open();
    results.postSession(state.sessionForm(level().id, state.Course.completed),
                        std::bind_front(&SessionPopup::showResult, &session));
}

void PlaygameSJ::actionNextCourse() {
    if (!state.Course.next_course) return engine.loadScene(scenes::gameList);
    results.chooseCourse<APIServer::dataChooceCourses>(state.Course.next_course->id,
                                                       std::bind_front(&PlaygameSJ::NextClass, this));
}

// The course runs on the time that is left.
void PlaygameSJ::NextClass(APIServer::dataChooceCourses reply) {
    state.Course = std::move(reply);
    state.beginCourse();
    state.session_log_id = state.Course.session_log_id;
    state.isComplete = false;
    // Makes update() empty the last course's window once the new question is under way.
    preferences.setFlag("resetTimeRecord", true);
    session.close();
    frame.Panel.hide();
    startNextLevel();
}
