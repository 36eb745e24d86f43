#pragma once

#include "engine/scene/Layer.h"

// Temporary stand-in until the shop exists: no gift pack is visible, so the root scene never
// offers one.
class GiftChargeLayer : public engine::Layer {
public:
    static bool isViewToShow() { return false; }
    void openRandomPageToShow() {}
    void setSourceId(int id) { m_sourceId = id; }

private:
    int m_sourceId = 0;
};
