#pragma once

#include "shell/shell.h"

// The whole application but its window: the engine, the shell and every game. It opens on the sign-in screen.
class Application {
public:
    Application(Platform platform, Settings settings);
    ~Application() { engine.closeScene(); }
    Q_DISABLE_COPY_MOVE(Application)

    Engine engine;
    Shell shell;
};
