#include "games/cycle/game_frame.h"

#include "games/cycle/result_poster.h"

GameFrame::GameFrame(Scene &home, Shell &app) : ShellComponent(home, app) {
    btnOpenExit.setLayer(Layer::Exit);
    btnOpenExit.onTap(&exit, &btnExit::actionExitSJClass);
    btnEndClass.onTap(&exit, &btnExit::actionEndClass);
    btnLeave.onTap(&exit, &btnExit::actionExitgame);
}

// The way out is always open, but it says when taking it would cost a result.
void GameFrame::update(float /*dt*/) {
    if (!exitPopup.popUpExitGame.isShown()) return;
    const auto *results = scene.component<ResultPoster>();
    exitPopup.popUpExitGame.setLook("unsent", results && results->holdsResult());
}

void GameFrame::showLevel(const QString &course, int number) {
    txtLevel.setText(course + " - Level: " + QString::number(number));
}

void GameFrame::showScore(int score) {
    txtScoreTotal.setText("Score: " + QString::number(score));
}

void GameFrame::showLoading() {
    Panel.show();
    loading.show();
}

// Leaving before the session's post has been answered would lose the time that was played.
void GameFrame::refuseLevel(const QString &reason) {
    qCWarning(gameLog).noquote() << "the level cannot be played:" << reason;
    const auto offerWayOut = [this] {
        loading.hide();
        popUpUnplayable.open();
    };
    auto *results = scene.component<ResultPoster>();
    if (!results) return offerWayOut();
    loading.show();
    results->endOpenSession(offerWayOut);
}
