#pragma once

#include "shell/alert.h"
#include "shell/shell.h"

// The sign-in screen: checks the application's version, signs the student in, fetches the profile and the
// categories, and opens the next screen.
class loginStudent : public ShellComponent {
public:
    using ShellComponent::ShellComponent;

    void onclickLogin();

private:
    void start() override;
    Routine checkVersion();
    Routine signIn(QString username, QString password);
    Routine loadProfile();
    Routine loadCategories();
    void showFailure(const Reply &reply);

    SceneObject imageLogo{scene, "imageLogo"};
    SceneObject panelLogin{scene, "panelLogin"};
    Input txtUsername{panelLogin, "txtUsername"};
    Input txtPassword{panelLogin, "txtPassword"};
    Button btnLogin{panelLogin, "btnLogin"};
    Text txtVersion{scene, "txtVersion"};
    Alert alert{scene};
};

// A simpler sign-in that a scene can bind to a button: it blocks until the server has answered, keeps the
// session and opens no screen.
class NewBehaviourScript : public ShellComponent {
public:
    NewBehaviourScript(Scene &home, Shell &app, Input &usernameField, Input &passwordField)
        : ShellComponent(home, app), username(usernameField), password(passwordField) {}

    void onclikLogin();

private:
    void start() override { username.setText(preferences.get("username")); }

    Input &username;
    Input &password;
};
