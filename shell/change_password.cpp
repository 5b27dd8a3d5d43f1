/*
 * Sends both typed passwords to the server, shows the outcome in an alert, and returns to the
 * sign-in screen when the alert of a success is closed.
 */
#include "shell/change_password.h"

void ChangePassword::start() {
    btnChangePass.onTap(this, &ChangePassword::actionChangePassword);
    alert.btnClose.onTap(this, &ChangePassword::actionClose);
    btnBack.onTap([this] { engine.loadScene(scenes::signIn); });
}

Routine ChangePassword::send() {
    const changePassword body{txtnewPass.text(), txtConfirmPass.text()};
    const Reply reply = co_await server.updatePassword(body);
    // Set before the alert appears, because actionClose() reads it.
    isError = !reply.failed();
    alert.show(reply.failed() ? APIServer::errorText(reply.body, noConnectionText)
                              : "Change Password Successfully");
}

void ChangePassword::actionClose() {
    if (isError) engine.loadScene(scenes::signIn);
}
