#pragma once

#include "game/host/LumraAdFormat.h"
#include "game/host/LumraEvents.h"

namespace lumra {

// The ad wall format.
class LumraWallAd : public LumraAdFormat<LumraWallAdEvent> {
public:
    static LumraWallAd* getLumraWallAd();

    // Not owned.
    void setWallAdEvent(LumraWallAdEvent* listener) { setListener(listener); }

private:
    LumraWallAd();
};

} // namespace lumra
