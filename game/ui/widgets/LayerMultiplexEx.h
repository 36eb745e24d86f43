#pragma once

#include "engine/scene/LayerMultiplex.h"
#include "game/ui/widgets/UITouchLog.h"

#include <string>

// The layer multiplexer with a UI name that can log its touches; base of the tab host.
class LayerMultiplexEx : public engine::LayerMultiplex {
public:
    static LayerMultiplexEx* createWithLayer(engine::Layer* layer, const std::string& uiName, bool touchLog);

    LayerMultiplexEx(const std::string& uiName, bool touchLog);
    ~LayerMultiplexEx() override;

    virtual const std::string& getUIName() const { return m_touchLog.getUIName(); }

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    UITouchLog m_touchLog;
};
