#pragma once

#include "game/host/LumraEvents.h"

#include <string>

namespace lumra {

// One ad format of the SDK: requests go to its Java class, events to the listener.
class LumraInterstitialAd {
public:
    static LumraInterstitialAd* getLumraInterstitialAd();

    void init(const std::string& placementId);
    void setAdMark(const std::string& mark);
    bool isLoaded();
    void show();
    // Not owned.
    void setInterstitialAdEvent(LumraInterstitialAdEvent* listener) { m_listener = listener; }

    void setShow(const std::string& mark);
    void setClose(const std::string& mark);
    void setClicked(const std::string& mark);
    void setLoaded(const std::string& mark);
    void setError(const std::string& mark, const std::string& message, int code);

private:
    LumraInterstitialAd() = default;
    // The listener when one is set; the debug line either way.
    LumraInterstitialAdEvent* listenerFor(const char* event, const std::string& mark);

    LumraInterstitialAdEvent* m_listener = nullptr;
};

} // namespace lumra
