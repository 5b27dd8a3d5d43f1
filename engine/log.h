#pragma once

#include <QLoggingCategory>

// The log's categories. Debug lines may give answers away, so they are off unless QT_LOGGING_RULES asks for
// them. A critical line means a mistake in the program itself, and fails the test that caused it.
Q_DECLARE_LOGGING_CATEGORY(engineLog)
Q_DECLARE_LOGGING_CATEGORY(shellLog)
Q_DECLARE_LOGGING_CATEGORY(gameLog)
