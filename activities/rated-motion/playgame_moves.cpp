/*
 * Runs a rated exercise from the reply held in `state.coursesMoves`: Start shows the
 * demonstration, submitLevel() posts the trainer's rating, and applyLevelReply() puts the new
 * reply in the old one's place. Each such reply also posts a session, and its `completed` flag
 * decides whether the next level is entered or the course ends. The rating and the stopwatch read
 * the level out of that same reply, so replacing it switches them as well.
 */
#include "activities/rated-motion/playgame_moves.h"

#include "activities/common/rated_activity.h"

GameEntry ratedMotionEntry() {
    GameEntry entry = makeEntry<PlaygameMoves>({"rated-motion"}, 26, "activities/rated-motion/RatedMotion.qml",
                                               &PlaygameMoves::State::coursesMoves);
    entry.isComplete = {}; // the exit buttons take no notice of its courses
    return entry;
}

void PlaygameMoves::start() {
    frameActivity(frame);
    btnStart.onTap(this, &PlaygameMoves::actionStart);
    btnPerformance.onTap(&trainer, &TrainerSignIn::open);
    btnOpenFilePDF.onTap([this] { engine.openAddress(level().pdf); });
    btnPopUpInstrction.onTap([this] { instruction.open(level().instruction); });
    btnIntructionPerformance.onTap(this, &PlaygameMoves::actionPopupPerformance);
    panelPerformance.closesOn(btnDonePerformance);
    levelPopup.btnNextLevel.onTap(&stopwatch, &rated_motion::Stopwatch::blank);
    session.onNextCourse([this] { actionNextCourse(); });

    trainer.showLabels("en");
    session.speakEnglish();
    frame.alert.btnClose.setText("Close");
    session.btnDone.setText("Done");
    levelPopup.btnNextLevel.setText("Next");

    // Every rating is sent as a level won, with no points, in a new session. The session's log id is the last
    // reply's, even if that was in an earlier visit.
    state.beginCourse();
    state.levelUp = true;
    endExercise();
    stopwatch.resertTime();
    enterLevel();
}

// Shows the current reply's level, if that can be played.
bool PlaygameMoves::enterLevel() {
    frame.txtLevel.setText(level().course + " - Level " + QString::number(level().number));
    frame.txtInstruction.setText(level().description);
    btnIntructionPerformance.setVisible(level().type != "numerical");
    btnOpenFilePDF.setVisible(!level().pdf.isEmpty());
    qCDebug(gameLog) << "pdf" << level().pdf;

    const QString fault = rated_motion::faultOf(level());
    if (fault.isEmpty()) return true;
    frame.refuseLevel(fault);
    return false;
}

void PlaygameMoves::actionStart() {
    frame.txtInstruction.setText(level().description);
    // A picture wins when the level has both.
    if (level().image.isEmpty())
        demonstration.playVideo(level().video);
    else
        demonstration.showImage(level().image);
    panelButton.show();
    btnStart.hide();
}

// Brings the screen back to how it is before Start. The rating is dropped, while the stopwatch
// stops but keeps its time.
void PlaygameMoves::endExercise() {
    rating.clear();
    stopwatch.halt();
    demonstration.clear();
    panelButton.hide();
    btnStart.show();
}

void PlaygameMoves::actionPopupPerformance() {
    scripPerformance1.showText("Posture", level().posture_performance);
    scripPerformance2.showText("Force", level().force_performance);
    panelPerformance.open();
}

// The last level's session may still be on its way.
void PlaygameMoves::submitLevel() {
    frame.loading.show();
    results.afterPost([this] {
        // The form is filled inside the callback, so it takes the state and the rating as they
        // stand when the callback runs, not when the trainer submitted.
        Form form = state.levelForm(level().id);
        rating.addTo(form);
        results.postLevel<APIServer::DataJsonMoves>(form, std::bind_front(&PlaygameMoves::applyLevelReply, this),
                                                    alertOnFailure(frame));
    });
}

void PlaygameMoves::applyLevelReply(APIServer::DataJsonMoves reply) {
    // Compared before the reply is moved into the state, since level() reads the new level from
    // then on. While level 3 is played, a reply with 3 gives SameLevel and one with 4 gives
    // NewLevel.
    const Progress progress = reply.level.number == level().number ? Progress::SameLevel : Progress::NewLevel;
    state.coursesMoves = std::move(reply);
    state.session_log_id = state.coursesMoves.session_log_id;
    frame.loading.hide();
    // The rating is cleared only here, after a reply. When a post fails, the panel and its entries
    // are still there to be sent again.
    endExercise();

    const bool completed = state.coursesMoves.completed;
    // Has to come before session.open() below, because it closes that popup first.
    submitSessionWEB(completed);
    // A completed course enters no further level, and a refused level is not announced.
    if (!completed && enterLevel()) announceLevel(progress);
    // If the new level is manual, the popup opens after the reply even when the course goes on.
    // Its button then says "Continue", and actionNextCourse() leads to the list of subgames.
    if (completed || isManual()) {
        session.btnNextCourse.setText(state.coursesMoves.next_course && !isManual() ? "Next course" : "Continue");
        session.open();
    }
}

void PlaygameMoves::submitSessionWEB(bool completed) {
    session.close(); // drops the last session's figures
    results.postSession(state.sessionForm(level().id, completed),
                        std::bind_front(&SessionPopup::showResult, &session));
}

void PlaygameMoves::announceLevel(Progress progress) {
    const bool isSame = progress == Progress::SameLevel;
    levelPopup.popUpLevelup.setLook("same", isSame);
    levelPopup.txtLevelUp.setMarkup(QString("%1\n<size=36>Level %2</size>")
                                        .arg(isSame ? "Sorry! You are still in" : "You are now in")
                                        .arg(level().number));
    levelPopup.popUpLevelup.open();
}

void PlaygameMoves::actionNextCourse() {
    // Asked before the next course, so a manual level goes back to its list even if the reply
    // names one.
    if (isManual()) return engine.loadScene(scenes::subgameList);
    if (!state.coursesMoves.next_course) return engine.loadScene(scenes::gameList);
    results.chooseCourse<APIServer::DataJsonMoves>(state.coursesMoves.next_course->id,
                                                   std::bind_front(&PlaygameMoves::NextClass, this));
}

// The new course opens with a session, under the last level reply's log id.
void PlaygameMoves::NextClass(APIServer::DataJsonMoves reply) {
    state.coursesMoves = std::move(reply);
    session.close();
    // A refused level posts no session and is not announced.
    if (!enterLevel()) return;
    // Replaces the description that enterLevel() has just set; actionStart() brings the
    // description back.
    frame.txtInstruction.setText(level().instruction);
    submitSessionWEB(false);
    announceLevel(Progress::NewLevel);
}
