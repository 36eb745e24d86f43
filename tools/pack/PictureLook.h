#pragma once

#include <string>
#include <vector>

// What a placeholder picture shows, from the words after its colour in a recipe line
// (docs/image-recipes.md): a plain panel when none are given.
struct PictureLook {
    enum class Kind { Panel, Symbol, Icon, Figure, Portrait, Effect, Scenery };

    Kind kind = Kind::Panel;
    std::string shape; // the symbol, icon, effect or scenery layer; a figure's or portrait's body
    std::string held; // figures and portraits: what the figure holds
    std::string pose; // figures
    int stage = 1; // effects: the frame of the effect's animation, 1 to 3

    // False with the reason for words that name no look.
    static bool parse(const std::vector<std::string>& words, PictureLook& out, std::string& reason);
};
