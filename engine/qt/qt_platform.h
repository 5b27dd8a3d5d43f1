#pragma once

#include "engine/platform.h"

// The real devices and the platform's standard folders.
Platform makeQtPlatform();
