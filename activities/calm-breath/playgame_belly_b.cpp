#include "activities/calm-breath/playgame_belly_b.h"

namespace {

constexpr auto configurationPath = "/game/json/Belly-B/JsonFileCongifBellyb.json";
constexpr auto restingClock = "00:00";

constexpr Phrase instruction{.en = u"Listen carefully to the instruction.",
                             .tr = u"Lütfen talimatları dikkatlice dinle.",
                             .zh = u"请认真仔细听指令."};
constexpr Phrase chooseAGrade{
    .en = u"Please choose an option.", .tr = u"Lütfen bir seçenek seç.", .zh = u"请选择一个选项。"};

} // namespace

GameEntry calmBreathEntry() {
    return makeEntry<PlaygameBellyB>({"calm-breath"}, 25, "activities/calm-breath/CalmBreath.qml",
                                     &PlaygameBellyB::State::courses);
}

void PlaygameBellyB::start() {
    btnStart.onTap(this, &PlaygameBellyB::actionStart);
    frame.btnStopGame.onTap(this, &PlaygameBellyB::actionStopLv);
    grade.btnOptionChoice.onTap(this, &PlaygameBellyB::actionChoice);
    session.onNextCourse([this] { actionNextCourse(); });

    const QString language = calm_breath::textLanguage(game_lang);
    btnStart.setText(words::start.in(language));
    frame.txtInstruction.setText(instruction.in(language));
    frame.txtLevel.setText(level().course + " - Level " + QString::number(level().number));
    frame.txtScoreTotal.hide();

    state.beginVisit(CourseState::LogId::Kept);
    run(fetchConfiguration());
}

// The countdown ends nothing: the instructions' timeline does.
void PlaygameBellyB::update(float dt) {
    still.setVisible(screen.image().isNull());
    if (step == Step::Standing) return;
    time += dt;
    clock.tick(dt);
    frame.txtTime.setText(clockText(clock.minuteCount, clock.secondsCount));
}

// The file only picks the video, so the exercise goes ahead without it.
Routine PlaygameBellyB::fetchConfiguration() {
    frame.loading.show();
    const Reply reply = co_await engine.http.get(server.uploadsUrl(configurationPath));
    if (auto file = APIServer::read<APIServer::CongfixGameBelly>(reply))
        dataRound = std::move(*file);
    else
        qCWarning(gameLog) << "no usable configuration file:" << reply.status << reply.error;
    frame.loading.hide();
    configGame();
}

void PlaygameBellyB::configGame() {
    state.beginCourse();
    time = 0;
    clock.set(calm_breath::timeSession);
    frame.txtTime.setText(restingClock);
    frame.txtTime.setVisible(calm_breath::showsClock(type()));
}

void PlaygameBellyB::actionStart() {
    step = Step::Running;
    btnStart.hide();
    playVideo();
    background = run(playBackground());
    guiding = run(guide());
}

// A type that has no video of its own goes on with the last one.
void PlaygameBellyB::playVideo() {
    if (type().isEmpty()) {
        qCWarning(gameLog) << "no exercise type for level" << level().number;
        return mediaPlayer.stop();
    }
    if (const QString address = calm_breath::videoAddress(type(), game_lang, shell.settings); !address.isEmpty())
        mediaPlayer.setAddress(address);
    mediaPlayer.setLooping(true);
    mediaPlayer.play();
}

Routine PlaygameBellyB::playBackground() {
    const Clip clipBackgroup = co_await engine.decodeClip("calm-breath/clipBackgroup");
    audioSourceBackgroup.playOneShot(clipBackgroup);
}

Routine PlaygameBellyB::guide() {
    float timeRound = 0;
    for (int indexRound = 0; indexRound < calm_breath::instructionCount; ++indexRound) {
        const Clip recording = co_await engine.decodeClip(calm_breath::recordingName(indexRound, game_lang));
        audioSource.playOneShot(recording);
        timeRound = calm_breath::nextDue(indexRound, timeRound, recording.length(), game_lang);
        while (time < timeRound) co_await nextFrame();
    }
    actionStopLv();
}

// The video goes on looping behind the popups.
void PlaygameBellyB::actionStopLv() {
    step = Step::Standing;
    stop(guiding);
    stop(background);
    audioSource.stop();
    audioSourceBackgroup.stop();
    state.levelUp = true;
    frame.txtTime.setText(restingClock);
    frame.Panel.show();
    grade.open();
}

void PlaygameBellyB::actionChoice() {
    const std::optional<int> score = grade.takeScore();
    if (!score) return frame.alert.show(chooseAGrade.in(calm_breath::textLanguage(game_lang)));

    state.localscore = *score;
    frame.showLoading();
    results.postLevel<APIServer::DataJsonBellyb>(state.levelForm(level().id),
                                                 std::bind_front(&PlaygameBellyB::applyLevelReply, this));
}

void PlaygameBellyB::applyLevelReply(APIServer::DataJsonBellyb reply) {
    state.courses = std::move(reply);
    state.levelAccepted(state.courses.session_log_id);
    state.isComplete = state.courses.completed;
    grade.close();
    session.open();
    results.postSession(state.sessionForm(level().id, state.isComplete),
                        std::bind_front(&SessionPopup::showResult, &session));
    if (!state.isComplete) enterNextLevel();
    frame.loading.hide();
}

void PlaygameBellyB::enterNextLevel() {
    frame.showLevel(level().course, level().number);
    txtLevelPopup.setText("Level: " + QString::number(level().number));
    configGame();
}

void PlaygameBellyB::actionNextCourse() {
    if (!state.courses.next_course) return engine.loadScene(scenes::gameList);
    results.chooseCourse<APIServer::DataJsonBellyb>(state.courses.next_course->id,
                                                    std::bind_front(&PlaygameBellyB::NextClass, this));
}

void PlaygameBellyB::NextClass(APIServer::DataJsonBellyb reply) {
    state.courses = std::move(reply);
    state.session_log_id = state.courses.session_log_id;
    session.close();
    frame.Panel.hide();
    enterNextLevel();
    btnStart.show();
}
