#pragma once

#include "engine/random.h"

#include <QByteArray>

// Damages a reply or a file. Of JSON it mostly changes one member somewhere inside: missing, null, of another
// type, empty, negative or huge. Anything may be cut short or replaced.
QByteArray spoil(const QByteArray &body, Random &random);
