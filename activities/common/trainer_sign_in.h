#pragma once

#include "games/cycle/game_frame.h"

// The popup in which a trainer signs in on the student's device. TrainerPopup.qml shows it. Only the trainer's
// user name is kept, under the preference `usernameKey`, to fill the form in next time.
class TrainerSignIn : public ShellComponent {
public:
    TrainerSignIn(GameFrame &frame, QString usernameKey, std::function<void()> onSignedIn);

    void showLabels(const QString &language);
    void open() { popUpTrainerLogin.open(); }
    // A sign-in that is still on its way no longer counts.
    void close();

    Popup popUpTrainerLogin{scene, "popUpTrainerLogin"};
    Text txtTrainer{popUpTrainerLogin, "txtTrainer"};
    Input txtusername{popUpTrainerLogin, "txtusername"};
    Input txtpassword{popUpTrainerLogin, "txtpassword"};
    Button btnLogin{popUpTrainerLogin, "btnLogin"};
    Button btnCloseTrainer{popUpTrainerLogin, "btnCloseTrainer"};

private:
    Routine LoginTrainerWEB(QString username, QString password);

    Alert &alert;
    const QString key;
    const std::function<void()> signedIn;
    RoutineId request = RoutineId::None;
};
