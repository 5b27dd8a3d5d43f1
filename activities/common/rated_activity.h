#pragma once

// What the two activities that a trainer rates have in common.

#include "games/cycle/game_frame.h"
#include "games/cycle/result_poster.h"

// Leaves for the subgame list if the course was resumed, and otherwise for the course list.
void leaveActivity(Engine &engine);

// Takes the score and the stop button from the frame, and makes its exit popup lead to leaveActivity().
void frameActivity(GameFrame &frame);

// Shows why a rating did not arrive. The rating stays on screen, to be sent again.
ResultPoster::OwnRetry alertOnFailure(GameFrame &frame);
