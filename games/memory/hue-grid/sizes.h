#pragma once

// How large hue-grid's views and cells are, before the board is scaled to the play area.

#include "games/memory/hue-grid/rules.h"

#include <QSizeF>

namespace hue_grid {

struct Arrangement {
    int columns = 1;
    double side = 0; // of each view
    QSizeF spacing;
};

Arrangement arrangementOf(const APIServer::DataLevelES &level, const APIServer::DataRoundES &round);
double cellSide(Place view, const APIServer::DataLevelES &level, const APIServer::DataRoundES &round);

} // namespace hue_grid
