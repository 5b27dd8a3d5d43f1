/*
 * Defines the logging categories, each writing info lines and above by default.
 */
#include "engine/log.h"

Q_LOGGING_CATEGORY(engineLog, "cogtrain.engine", QtInfoMsg)
Q_LOGGING_CATEGORY(shellLog, "cogtrain.shell", QtInfoMsg)
Q_LOGGING_CATEGORY(gameLog, "cogtrain.game", QtInfoMsg)
