#pragma once

#include "engine/base/Size.h"
#include "engine/ext/Control.h"

#include <string>

// One round button of the main menu: its id picks its pictures ("main2/UI_activity_%02d_on.png"
// and "_down.png") and is its tag; its badge ids are a comma list of RedPointManager ids.
struct ActivityData {
    int id = 0;
    std::string caption;
    engine::SEL_CCControlHandler handler = nullptr;
    engine::Size size;
    float gap = 0;
    std::string badgeIds;
};
