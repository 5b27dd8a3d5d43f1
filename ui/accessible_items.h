#pragma once

// Tells assistive tools where each item of a window is drawn and whether it takes presses. Qt Quick's own account
// leaves out the scale of the canvas and of the boards, and the turning of a board, so that a tool would look for a
// cell at a quarter of its size or where it stood before the board turned; and a button that takes no taps would be
// offered as one that does.
void installAccessibleItems();
