#pragma once

class UIObject;

// Opens the screen of the id as its opener in the game does: with the data the opener sets up
// first, the object showUIById takes, and the calls and host answers that follow the opening (as
// the desktop host's sandbox answers them). The open wrapper, or nullptr when it did not open.
UIObject* openAsTheGameDoes(int id);
