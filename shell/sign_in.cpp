/*
 * Walks the student from the version check to the first menu. Once checkVersion has shown the
 * login panel, a tap runs signIn, loadProfile and loadCategories in turn, and each stops the chain
 * at a reply it cannot use. The session is stored before the profile is requested, and the profile
 * before a scene is loaded. NewBehaviourScript does the sign-in step alone.
 */
#include "shell/sign_in.h"

#include "shell/categories.h"

void loginStudent::start() {
    btnLogin.onTap(this, &loginStudent::onclickLogin);
    txtUsername.setText(preferences.get("username"));
    // Hidden until the server has allowed this version, so that the login button cannot be tapped
    // before.
    panelLogin.hide();
    txtVersion.setText("version: " + applicationVersion() + (shell.settings.isProduction() ? " pro" : " dev"));
    alert.txtAlert.setText(noConnectionText);
    run(checkVersion());
}

Routine loginStudent::checkVersion() {
    const Reply reply = co_await server.versionCheck();
    const auto version = APIServer::read<APIServer::getAppVersion>(reply);
    if (!version) {
        qCWarning(shellLog) << reply.error << reply.body;
        showFailure(reply);
        co_return;
    }
    qCDebug(shellLog) << "server version" << version->version << "allowed" << version->flag;
    panelLogin.setVisible(version->flag);
    imageLogo.setVisible(!version->flag);
}

// The server holds both in lower case. QString::toLower is the same in every locale.
void loginStudent::onclickLogin() {
    if (engine.isNetworkReachable()) run(signIn(txtUsername.text().toLower(), txtPassword.text().toLower()));
}

// Takes copies, because the arguments are temporaries that are gone when the reply arrives.
Routine loginStudent::signIn(QString username, QString password) {
    const Reply reply = co_await server.signIn(username, password);
    const auto session = APIServer::read<APIServer::getToken>(reply);
    if (!session) {
        qCWarning(shellLog) << reply.error;
        showFailure(reply);
        co_return;
    }
    if (session->token.isEmpty()) {
        qCWarning(shellLog) << "login fail";
        co_return;
    }
    shell.signedIn(username, session->token);
    co_await loadProfile();
}

Routine loginStudent::loadProfile() {
    const Reply reply = co_await server.userProfile();
    const auto profile = APIServer::read<APIServer::dataProfile>(reply);
    if (!profile) {
        qCWarning(shellLog) << reply.status;
        showFailure(reply);
        co_return;
    }
    preferences.set("name", profile->name);
    preferences.set("avatar", profile->avatar);
    // Must be stored before the next scene is built: a ShellComponent copies the language in its
    // constructor and keeps it.
    preferences.set("game_lang", profile->game_lang);
    if (profile->password_reset_status == "requesting")
        engine.loadScene(scenes::passwordChange);
    else
        co_await loadCategories();
}

Routine loginStudent::loadCategories() {
    const Reply reply = co_await server.categoryList();
    const auto list = APIServer::readList<APIServer::Categories>(reply);
    if (!list) qCWarning(shellLog) << reply.status;
    // A readable list without entries also ends here, with no scene loaded. The standard edition
    // uses the list for this test alone.
    if (!list || list->data.empty()) co_return;

    if (shell.settings.isTesvinEdition()) {
        // Stored before the load, because this screen and its members go with the scene while the
        // shell's state stays.
        shell.state<Categories::State>().listCategories = *list;
        engine.loadScene(scenes::categoryMenu);
    } else {
        engine.loadScene(scenes::gameList);
    }
}

// Passes the alert's current text as the fallback for the reply's own message. At first that is
// the no-connection text from start.
void loginStudent::showFailure(const Reply &reply) {
    alert.show(APIServer::errorText(reply.body, alert.txtAlert.text()));
}

// Sends the texts as typed, whereas loginStudent turns both into lower case.
void NewBehaviourScript::onclikLogin() {
    const Reply reply = server.signInBlocking(username.text(), password.text());
    // A refusal only adds a log line; the next test is what ends the call.
    if (reply.refused()) qCWarning(shellLog).noquote() << "we" << reply.reason;
    if (reply.failed()) return;

    const auto session = APIServer::read<APIServer::getToken>(reply);
    if (session && !session->token.isEmpty())
        shell.signedIn(username.text(), session->token);
    else
        qCWarning(shellLog) << "login fail";
}
