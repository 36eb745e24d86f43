/*
 * Declares a layer made through create, which gives null when init fails. The touch overrides keep
 * the base behaviour and only add log lines.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/widgets/UITouchLog.h"

#include <string>

// A plain layer with a UI name that can log its touches.
class LayerEx : public engine::Layer {
public:
    static LayerEx* create(const std::string& uiName, bool touchLog);

    LayerEx(const std::string& uiName, bool touchLog);
    ~LayerEx() override;

    // Touch lines use the name stored in the log, so overriding this getter does not change them.
    virtual const std::string& getUIName() const { return m_touchLog.getUIName(); }

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::TouchEvent* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::TouchEvent* event) override;

private:
    UITouchLog m_touchLog;
};
