#pragma once

#include <string>
#include <vector>

namespace engine {
class Renderer;
}

// A fighter of the running battle and whether a player sees it: somewhere in its body box (one of
// nine points over it) the picture on top of the frame is the role's own (its node or one below it).
struct FighterSeen {
    std::string role; // the hero's or the monster's id
    bool enemy;
    bool seen;
};

// The steered hero and every enemy of the running battle, as the frame drawn now shows them.
std::vector<FighterSeen> fightersSeen(engine::Renderer& renderer);

// "hero 1002 seen; enemies seen: 2001, 2002; hidden: 2003", as the gallery's index says it.
std::string seenText(const std::vector<FighterSeen>& fighters);
