#pragma once

#include "engine/microphone.h"

// Whichever input device is the system's default when a recording starts.
std::unique_ptr<Microphone> makeQtMicrophone();
