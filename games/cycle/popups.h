#pragma once

// The popups that most games have. The QML file of the same name shows each.

#include "games/cycle/game_frame.h"
#include "games/cycle/result_poster.h"

// Right or wrong, and the points. Its button closes it, and so may the game after a while: such a verdict is
// announced as an alert.
struct ResultPopup {
    enum class Closing { OnTap, ByItself };

    explicit ResultPopup(Scene &scene, Closing closing = Closing::OnTap) : popUpCorrect(scene, "popUpCorrect") {
        popUpCorrect.closesOn(btnNext);
        if (closing == Closing::ByItself) popUpCorrect.announceAs(Announced::AsAlert);
    }

    enum class Verdict { Right, Wrong };
    void open(Verdict verdict, const QString &message, const QString &points = {});

    Popup popUpCorrect;
    Text txtCorrect{popUpCorrect, "txtCorrect"};
    Text txtScore{popUpCorrect, "txtScore"};
    Button btnNext{popUpCorrect, "btnNext"};
};

// Announces the level that follows. Its button closes it.
struct LevelPopup {
    explicit LevelPopup(Scene &scene) : popUpLevelup(scene, "popUpLevelup") { popUpLevelup.closesOn(btnNextLevel); }

    Popup popUpLevelup;
    Text txtLevelUp{popUpLevelup, "txtLevelUp"};
    Button btnNextLevel{popUpLevelup, "btnNextLevel"};
};

// The session's result, with the ways on. Both buttons wait for the pending post.
class SessionPopup : public ShellComponent {
public:
    SessionPopup(GameFrame &frame, ResultPoster &results);

    void onNextCourse(std::function<void()> action) { nextCourse = std::move(action); }
    // Takes the place of the exit buttons' `actionDoneRS`.
    void onDone(std::function<void()> action) { done = std::move(action); }

    // Until showResult() it shows that the figures are on their way.
    void open() { popUpComplete.open(); }
    void showResult(const APIServer::SubmitSession &result);
    void close();

    // For an activity whose texts are English in every language.
    void speakEnglish();

    Popup popUpComplete{scene, "popUpComplete"};
    Text txtTitleSession{popUpComplete, "txtTitleSession"};
    Text txtSession{popUpComplete, "txtSession"};
    Button btnNextCourse{popUpComplete, "btnNextCourse"};
    Button btnDone{popUpComplete, "btnDoneSession"};

private:
    RotationLoading waiting{scene, popUpComplete, "loadingSession"};
    std::function<void()> nextCourse;
    std::function<void()> done;
    QString language = game_lang;
};

// The four lines of a session's result.
QString sessionText(const APIServer::SubmitSession &result, const QString &game_lang);
