#pragma once

#include "game/host/LumraEvents.h"

#include <string>

namespace lumra {

// One ad format of the SDK: requests go to its Java class, events to the listener.
class LumraBannerAd {
public:
    static LumraBannerAd* getLumraBannerAd();

    void init(const std::string& placementId);
    void setAdMark(const std::string& mark);
    bool isLoaded();
    void show();
    void close();
    void setGravity(int gravity);
    // Not owned.
    void setBannerAdEvent(LumraBannerAdEvent* listener) { m_listener = listener; }

    void setShow(const std::string& mark);
    void setClose(const std::string& mark);
    void setClicked(const std::string& mark);
    void setLoaded(const std::string& mark);
    void setError(const std::string& mark, const std::string& message, int code);

private:
    LumraBannerAd() = default;
    // The listener when one is set; the debug line either way.
    LumraBannerAdEvent* listenerFor(const char* event, const std::string& mark);

    LumraBannerAdEvent* m_listener = nullptr;
};

} // namespace lumra
