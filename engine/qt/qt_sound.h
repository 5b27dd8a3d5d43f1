#pragma once

#include "engine/sound.h"

// The default loudspeaker. Without one, clips are still decoded and simply not heard.
std::unique_ptr<SoundDevice> makeQtSound();
