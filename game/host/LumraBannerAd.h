#pragma once

#include "game/host/LumraAdFormat.h"
#include "game/host/LumraEvents.h"

namespace lumra {

// The banner format; it alone can be closed and placed.
class LumraBannerAd : public LumraAdFormat<LumraBannerAdEvent> {
public:
    static LumraBannerAd* getLumraBannerAd();

    void close();
    void setGravity(int gravity);
    // Not owned.
    void setBannerAdEvent(LumraBannerAdEvent* listener) { setListener(listener); }

private:
    LumraBannerAd();
};

} // namespace lumra
