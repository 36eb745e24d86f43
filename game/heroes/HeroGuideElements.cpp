/*
 * Returns an empty list for whatever step it receives, without reading the argument.
 */
#include "game/heroes/HeroGuideElements.h"

std::vector<HeroGuideElement> heroGuideElements(engine::Ref*)
{
    return {};
}
