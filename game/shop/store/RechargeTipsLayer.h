#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"

namespace engine {
class LabelTTF;
}

// The top-up prompt (UI 203), opened when coins (type 1) or diamonds (type 2) run short and no
// gift pack is offered instead: a fixed store product of that currency, bought with OK. Its text
// names the price the purchase charges and the amount the shop catalogue grants for it.
class RechargeTipsLayer : public engine::Layer {
public:
    static const int kUiId = 203;

    static RechargeTipsLayer* create();

    RechargeTipsLayer();
    ~RechargeTipsLayer() override;
    bool init() override;

    // The shortfall type and the opener's value (1: closing goes back to the city); shows the offer.
    void setType(int type, int value);
    int getType() const { return m_type; }
    int getValue() const { return m_value; }
    engine::LabelTTF* getOfferLabel() const { return m_offer; }

    void onClose(engine::Ref* sender, engine::ControlEvent event);
    // OK: the purchase of the offer (a login first).
    void onShare(engine::Ref* sender, engine::ControlEvent event);
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    int m_type = 0;
    int m_value = 0;
    engine::LabelTTF* m_offer = nullptr;
};
