#pragma once

#include "tests/support/HeadlessEngine.h"

namespace engine {
class Ref;
}

// What the gallery hands a screen, as its opener in the game would: the object showUIById takes
// (nullptr for most screens)...
engine::Ref* openingObject(int id);
// ...and, right after it opened, the calls and the host's answers it waits for.
void answerOpened(int id, qvtest::HeadlessEngine& engine);
