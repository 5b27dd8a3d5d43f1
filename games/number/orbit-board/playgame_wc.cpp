/*
 * Runs the game from loading its configuration to the end of a course. A level starts in
 * actionLevelUp, waits in Step::Instructing while the instruction is spoken, and is played in
 * Step::Running until a clock runs out. submitLevel then posts the result, and the reply leads to
 * the next level's popup or to the end of the session. state.dataRoundSV holds the server's latest
 * word on the current level, while dataRound holds the configurations of the levels.
 */
#include "games/number/orbit-board/playgame_wc.h"

#include "games/cycle/cues.h"

#include <cmath>

using orbit_board::Outcome;

namespace {

constexpr auto configurationPath = "/game/json/orbit-board/JsonFileGameWCV4_6.json";
constexpr int pointsPerAnswer = 10;
constexpr double speedRotate = 5; // degrees per second

constexpr Phrase orderOnCircle{.en = u"Keep to the order: start at the top and go clockwise.",
                               .tr = u"Sırayı izle: en üstten başla ve saat yönünde ilerle.",
                               .zh = u"请按顺序：从最上面开始，顺时针进行。"};
constexpr Phrase orderOnGrid{.en = u"Keep to the order: row by row, from left to right.",
                             .tr = u"Sırayı izle: satır satır, soldan sağa ilerle.",
                             .zh = u"请按顺序：一行一行，从左到右。"};

} // namespace

GameEntry orbitBoardEntry() {
    GameEntry entry = makeEntry<PlaygameWC>({"orbit-board"}, 28, "games/number/orbit-board/OrbitBoard.qml",
                                            &PlaygameWC::State::dataRoundSV);
    entry.isComplete = {}; // the game congratulates by itself
    return entry;
}

void PlaygameWC::start() {
    btnStart.onTap(this, &PlaygameWC::actionStart);
    board.btnMainColor.onTap(this, &PlaygameWC::actionChoiceColor);
    levelPopup.btnNextLevel.onTap(this, &PlaygameWC::actionLevelUp);
    session.onDone([this] { actionDoneSession(); });
    btnCongratulation.onTap([this] { results.afterPost([this] { actionNextCourse(); }); });
    frame.btnStopGame.hide();
    session.btnNextCourse.hide();
    btnStart.setText(say(words::start));

    state.beginVisit(CourseState::LogId::Kept);
    sessionClock.set(state.sessionTime);
    txtTimeSession.setText(sessionClock.text());
    loadStreamingAsset();
}

void PlaygameWC::update(float dt) {
    // The countdown runs only in Step::Instructing, as the && shields it. A clip without length
    // lets play begin at the first frame that takes any time.
    if (step == Step::Instructing && (timeInstruction -= dt) < 0) step = Step::Running;
    if (step != Step::Running) return;

    levelClock.tick(dt);
    sessionClock.tick(dt);
    showClocks();
    // submitLevel leaves Step::Running, so the next frame cannot submit the level again. The rest
    // of this frame still works on the old round.
    if (levelClock.isOver() || sessionClock.isOver()) submitLevel();

    // A turning value of 1 and a frame of 0.02 seconds turn the board by 1 * 5 * 0.02 = 0.1
    // degrees.
    board.turn(static_cast<int>(round->type.turning) * speedRotate * dt);
    if (round->fade(dt)) board.show(*round);
}

// Null if the file has no entry for the current level.
const APIServer::DataLevelWC *PlaygameWC::configuration() const {
    // The level number is itself the index: level 3 reads entry 3. An entry inside the range may
    // still be null.
    if (indexLevel() < 0 || indexLevel() >= std::ssize(dataRound.level)) return nullptr;
    const auto &entry = dataRound.level[indexLevel()];
    return entry ? &*entry : nullptr;
}

void PlaygameWC::loadStreamingAsset() {
    frame.showLoading();
    results.fetchFile<APIServer::DataJsonWC>(server.uploadsUrl(configurationPath),
                                             std::bind_front(&PlaygameWC::applyConfiguration, this));
}

void PlaygameWC::applyConfiguration(APIServer::DataJsonWC file) {
    dataRound = std::move(file);
    level = indexLevel();
    frame.showLevel(state.course, level);
    frame.showScore(state.score);
    if (game_lang == "tr") frame.txtInstruction.setFont(Font::Chinese);
    showInstruction();
    // After a refusal the lines that uncover the game are not reached.
    if (!checkLevel()) return;
    frame.loading.hide();
    frame.Panel.hide();
}

bool PlaygameWC::checkLevel() {
    const QString fault = configuration() ? orbit_board::faultOf(*configuration())
                                          : QString("the configuration has no level %1").arg(indexLevel());
    if (!fault.isEmpty()) frame.refuseLevel(fault);
    return fault.isEmpty();
}

void PlaygameWC::showNewLevel() {
    level = indexLevel();
    frame.txtLevel.setText(state.dataRoundSV.level.course + " - Level " + QString::number(level));
    showInstruction();
}

void PlaygameWC::showInstruction() {
    const QString type = configuration() ? configuration()->type : QString();
    frame.txtInstruction.setText(dataRound.instruction.getIntrustion(type, game_lang));
}

void PlaygameWC::actionStart() {
    panelButton.hide();
    actionLevelUp();
}

void PlaygameWC::actionLevelUp() {
    frame.Panel.hide();
    resetRound();
    run(loadfileAudio(round->level.type));
}

void PlaygameWC::resetRound() {
    totalIndex = 0;
    // Dereferences configuration() without a test, so checkLevel must have accepted the current
    // level before. The round has to exist before beginLevel reads it.
    round.emplace(*configuration(), engine.random());
    board.beginLevel(*round);
    levelClock.set(static_cast<int>(std::lrint(round->level.timeRound)));
    showClocks();
}

// A clip that cannot be fetched has no length, so the level starts without it.
Routine PlaygameWC::loadfileAudio(QString type) {
    const QString address =
        server.uploadsUrl("/game/wc/" + pathSegment(game_lang) + "/type_" + pathSegment(type) + ".mp3");
    qCDebug(gameLog) << address;
    // Step stays at Standing during the fetch, so a slow download costs no playing time.
    const Clip instruction = co_await engine.fetchClip(address);
    audioSoucre.playOneShot(instruction);
    timeInstruction = instruction.length();
    step = Step::Instructing;
}

void PlaygameWC::showClocks() {
    const auto textOf = [](const SessionClock &clock) { return clock.isOver() ? QString("00:00") : clock.text(); };
    frame.txtTime.setText(textOf(levelClock));
    txtTimeSession.setText(textOf(sessionClock));
}

void PlaygameWC::actionColour(int position) {
    // Taps on the board count only while the clocks run; during the instruction and after the
    // submission they are dropped.
    if (step == Step::Running) react(round->actionColour(position));
}

void PlaygameWC::actionPick(int value) {
    // No step is checked, so candidates can be picked during the instruction. The round exists by
    // then, because the panels are filled from it.
    round->actionPick(value);
    board.show(*round);
}

// It may arm a target while the instruction plays; it can check nothing then, as no position is selected.
void PlaygameWC::actionChoiceColor() {
    react(round->actionChoiceColor());
}

void PlaygameWC::react(Outcome outcome) {
    board.show(*round);
    switch (outcome) {
    case Outcome::Right:
        audioSoucre.playOneShot(clipCorrect);
        // Counts towards passing the level, whereas the points go to the score. Three right
        // answers make 30 points; a wrong one takes nothing away here.
        ++totalIndex;
        state.earn(pointsPerAnswer);
        frame.showScore(state.score);
        break;
    case Outcome::Wrong: audioSoucre.playOneShot(clipIncorrect); break;
    case Outcome::OutOfTurn:
        frame.alert.show(say(round->level.presentation == "grid" ? orderOnGrid : orderOnCircle));
        break;
    case Outcome::Nothing: break;
    }
}

void PlaygameWC::submitLevel() {
    step = Step::Standing;
    // Reaching the number is enough: with no_answers at 5, five right answers pass and four do
    // not.
    state.levelUp = totalIndex >= round->level.no_answers;
    frame.alert.panelAlert.hide();
    frame.showLoading();
    results.postLevel<APIServer::DataJsonSVWC>(
        state.levelForm(state.dataRoundSV.level.id).add("new_instruction", 1),
        std::bind_front(&PlaygameWC::applyLevelReply, this));
}

void PlaygameWC::applyLevelReply(APIServer::DataJsonSVWC reply) {
    state.dataRoundSV = std::move(reply);
    state.levelAccepted(state.dataRoundSV.session_log_id);
    frame.loading.hide();
    // Completion comes first, so a course finished just as the session time ends still counts as
    // complete.
    if (state.dataRoundSV.completed) return submitSession(true);

    if (sessionClock.isOver())
        submitSession(false);
    else if (checkLevel())
        announceLevel();
    // Must follow announceLevel, which compares the old level with the new number; showNewLevel
    // overwrites the old one.
    showNewLevel();
}

void PlaygameWC::announceLevel() {
    // level is still the number last shown, while indexLevel() already comes from the reply. Equal
    // numbers mean that the player repeats the level.
    const bool stays = level == indexLevel();
    levelPopup.txtLevelUp.setMarkup(say(stays ? cues::sameLevel : cues::newLevel).arg(indexLevel()));
    levelPopup.popUpLevelup.setLook("same", stays);
    levelPopup.popUpLevelup.open();
}

void PlaygameWC::submitSession(bool completed) {
    // Kept for actionDoneSession, which runs later and chooses between the congratulation and the
    // game list.
    state.isComplete = completed;
    results.postSession(state.sessionForm(state.dataRoundSV.level.id, completed),
                        [this](const APIServer::SubmitSession &result) {
                            session.showResult(result);
                            session.open();
                        });
}

void PlaygameWC::actionDoneSession() {
    if (!state.isComplete) return engine.loadScene(scenes::gameList);
    session.close();
    panelCongratulation.open();
}

void PlaygameWC::actionNextCourse() {
    // Without a following course there is nothing to choose, so the player returns to the game
    // list.
    if (!state.dataRoundSV.next_course) return engine.loadScene(scenes::gameList);
    results.chooseCourse<APIServer::DataJsonSVWC>(state.dataRoundSV.next_course->id,
                                                  std::bind_front(&PlaygameWC::NextClass, this));
}

// The course begins at once, on the session time that is left.
void PlaygameWC::NextClass(APIServer::DataJsonSVWC reply) {
    state.dataRoundSV = std::move(reply);
    state.beginCourse();
    // Set after beginCourse, so that the reply's id stands whatever that call does to the state.
    state.session_log_id = state.dataRoundSV.session_log_id;
    panelCongratulation.close();
    showNewLevel();
    // Starts without a popup or the start button. A refused level stays unstarted, since
    // resetRound needs a valid configuration.
    if (checkLevel()) actionLevelUp();
}
