#include "tools/pack/FigurePose.h"

namespace {

// stand, the two steps of a walk, the three frames of an attack and of a skill, hurt, falling and
// dead on the ground.
const FigurePose kPoses[] = {
    {"stand", 4, 0, 0, -8, -4, 10, 2, -12, 8, 18, 70, 62, false},
    {"walk1", 10, 0, 0, -32, -48, 32, 10, 28, 45, -22, 35, 72, false},
    {"walk2", 10, 0, 0, 28, 6, -26, -44, -28, 0, 30, 85, 52, false},
    {"attack1", -12, -6, -0.3f, -22, -12, 26, 12, -35, 0, 150, 200, 140, false},
    {"attack2", 24, 4, 0.8f, -38, -22, 44, 6, -45, -30, 96, 92, 4, false},
    {"attack3", 36, 8, 1.0f, -32, -16, 48, 0, -25, 10, 52, 40, -48, false},
    {"skill1", 22, 6, 0, 62, -40, 70, -28, -40, -10, -60, -28, 205, false},
    {"skill2", 8, -4, 0.4f, -22, -62, 72, 0, 165, 180, 168, 160, 84, false},
    {"skill3", 46, 12, 1.2f, -42, -22, 62, 0, 62, 60, 72, 44, -70, false},
    {"hurt", -26, -14, -0.6f, -12, -8, 36, 42, -72, -105, 58, 112, 150, false},
    {"fall", -58, -10, -0.8f, 46, -10, 62, 12, 150, 162, 118, 150, 135, true},
    {"dead", -90, 0, 0, 86, 92, 94, 90, -120, -90, -70, -60, -8, true},
};

} // namespace

const FigurePose* FigurePose::named(const std::string& name)
{
    for (const FigurePose& pose : kPoses) {
        if (name == pose.name) {
            return &pose;
        }
    }
    return nullptr;
}
