#pragma once

#include "tests/support/HeadlessEngine.h"

class UIObject;

// Opens the screen of the id as its opener in the game does: with the data the opener sets up
// first, the object showUIById takes, and the calls and host answers that follow the opening (as
// the desktop host's sandbox answers them), and the frames of an opening animation that a player
// waits for. The open wrapper, or nullptr when it did not open.
UIObject* openAsTheGameDoes(int id, qvtest::HeadlessEngine& engine);
