#include "activities/common/trainer_sign_in.h"

TrainerSignIn::TrainerSignIn(GameFrame &frame, QString usernameKey, std::function<void()> onSignedIn)
    : ShellComponent(frame.scene, frame.shell), alert(frame.alert), key(std::move(usernameKey)),
      signedIn(std::move(onSignedIn)) {
    txtusername.setText(preferences.get(key));
    btnLogin.onTap([this] { request = run(LoginTrainerWEB(txtusername.text(), txtpassword.text())); });
    btnCloseTrainer.onTap(this, &TrainerSignIn::close);
}

void TrainerSignIn::showLabels(const QString &language) {
    txtTrainer.setText(Phrase{.en = u"Trainer", .tr = u"Eğitmen", .zh = u"教练"}.in(language));
    txtusername.setPlaceholder(Phrase{.en = u"Username", .tr = u"Kullanıcı Adı", .zh = u"用户名"}.in(language));
    txtpassword.setPlaceholder(Phrase{.en = u"Password", .tr = u"Şifre", .zh = u"密码"}.in(language));
    btnLogin.setText(Phrase{.en = u"Login", .tr = u"Giriş", .zh = u"登录"}.in(language));
}

void TrainerSignIn::close() {
    stop(std::exchange(request, RoutineId::None));
    btnLogin.setInteractable(true);
    txtpassword.setText({}); // or the student could sign in as the trainer on the next level
    popUpTrainerLogin.close();
}

Routine TrainerSignIn::LoginTrainerWEB(QString username, QString password) {
    btnLogin.setInteractable(false);
    const Reply reply = co_await server.trainerSignIn(username, password);
    request = RoutineId::None;
    btnLogin.setInteractable(true);
    if (reply.failed()) {
        qCWarning(gameLog) << reply.status << reply.body;
        alert.show(APIServer::errorText(reply.body, noConnectionText));
        co_return;
    }
    preferences.set(key, username.toLower());
    close();
    signedIn();
}
