/*
 * Gives access to the cameras that Qt finds on the system.
 */
#pragma once

#include "engine/camera.h"

std::unique_ptr<CameraDevices> makeQtCameras();
