#pragma once

#include "tests/support/HeadlessEngine.h"

class UIObject;

// Opens the screen of the id as its opener in the game does: with the data the opener sets up
// first, the object showUIById takes, and the calls and host answers that follow the opening (as
// the desktop host's sandbox answers them), and the frames of an opening animation that a player
// waits for. The open wrapper, or nullptr when it did not open.
UIObject* openAsTheGameDoes(int id, qvtest::HeadlessEngine& engine);

// The frames a player has to look at the screen once it opened: most settle in ten, the loading
// screen (UI 2) hands back to the city after its first 0.3 s.
int framesToLook(int id);
