#pragma once

#include "tools/pack/PaintColor.h"

#include <string>

// The build of a kind of placeholder fighter, in body units: a hero stands upright with a
// small head; a goblin is hunched on short legs with a big eared head and long arms; a brute is
// broad and horned. The picture's colour is a hero's clothes and a monster's skin.
struct FigureBody {
    enum class Head { Hair, Ears, Horns };

    const char* name;
    float thigh, shin, torso, neck, headRadius, upperArm, forearm;
    float legWidth, armWidth, torsoWidth;
    float hunch; // degrees the torso always leans forward
    Head head;
    bool skinIsColour; // monsters: the colour is the skin, the clothes are leather
    PaintColor eye;

    // nullptr for a name that is no body.
    static const FigureBody* named(const std::string& name);
};
