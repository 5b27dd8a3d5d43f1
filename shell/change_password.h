#pragma once

#include "shell/alert.h"
#include "shell/shell.h"

// The screen on which a student sets the new password that the server asks for. The server, not the screen,
// compares the two.
class ChangePassword : public ShellComponent {
public:
    using ShellComponent::ShellComponent;

    void actionChangePassword() { run(send()); }
    void actionClose();

private:
    void start() override;
    Routine send();

    // True unless the last attempt failed: closing the popup then returns to the sign-in screen.
    bool isError = true;

    Input txtOldPass{scene, "txtOldPass"};
    Input txtnewPass{scene, "txtnewPass"};
    Input txtConfirmPass{scene, "txtConfirmPass"};
    Button btnChangePass{scene, "btnChangePass"};
    Button btnBack{scene, "btnBack"};
    Alert alert{scene};
};
