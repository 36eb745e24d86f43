#pragma once

#include <string>

// The joint angles of one pose of a placeholder fighter, in degrees, for a figure facing right
// (forward). Legs and arms are measured from straight down, the torso from straight up, both
// positive towards forward; the held weapon points at `weapon` degrees counter-clockwise from
// forward. The back limbs are the ones further from the viewer.
struct FigurePose {
    const char* name;
    float torso;
    float head; // added to the torso's angle for the head
    float hipForward; // the hip's shift forward, in body units
    float backThigh, backShin, frontThigh, frontShin;
    float backUpperArm, backForearm, frontUpperArm, frontForearm;
    float weapon;
    bool eyesClosed;

    // nullptr for a name that is no pose.
    static const FigurePose* named(const std::string& name);
};
