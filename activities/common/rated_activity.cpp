#include "activities/common/rated_activity.h"

void leaveActivity(Engine &engine) {
    engine.loadScene(engine.preferences.flag("isResume") ? scenes::subgameList : scenes::courseList);
}

void frameActivity(GameFrame &frame) {
    frame.txtScoreTotal.hide();
    frame.btnStopGame.hide();
    frame.exitPopup.btnExitGame.onTap([&frame] { leaveActivity(frame.engine); });
}

ResultPoster::OwnRetry alertOnFailure(GameFrame &frame) {
    return [&frame](const QString &error) {
        frame.loading.hide();
        frame.alert.show(error.isEmpty() ? noConnectionText : error);
    };
}
