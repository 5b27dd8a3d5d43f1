#pragma once

// Tells assistive tools where each item of a window is drawn and whether it takes presses. Qt Quick's own account
// leaves out the scale of the canvas and of the boards, the turning of a board and what a list that scrolls cuts
// away, so that a tool would look for a cell at a quarter of its size, where it stood before the board turned, or
// over the buttons under its list; a button that takes no taps would be offered as one that does; and each button
// would list Press twice, each choice a Toggle that nothing handles, and a picture would be pressed and dimmed.
void installAccessibleItems();
