#pragma once

#include <vector>

namespace engine {
class Ref;
}

struct HeroGuideElement {
    int id;
    int event;
};

// Temporary: the element list of a tutorial step (the object of "GUIDE_STEP_MSG"), until the
// tutorial's step records carry it; answers no element.
std::vector<HeroGuideElement> heroGuideElements(engine::Ref* step);
