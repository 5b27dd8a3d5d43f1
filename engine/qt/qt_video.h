#pragma once

#include "engine/video.h"

// Qt Multimedia's player. Its back end is not loaded until a video is opened.
std::unique_ptr<VideoDevice> makeQtVideo();
