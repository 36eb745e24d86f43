#pragma once

#include "engine/scene/Layer.h"

// The events screen (UI 308): the festival gift pack, the recharge rebate, the festival reward
// and the exchange. The screen itself is not built yet: UI 308 opens the registry's placeholder;
// the festival gift's grant below works without it.
class ActivityLayer3 : public engine::Layer {
public:
    static const int kUiId = 308;

    // Grants the festival gift pack ("Holidaygifts": one unit of each item id from element 3
    // on) once per version: 1 when it granted, 0 when it was granted already or is not offered.
    static int receivechristmasGiftNoUI();
};
