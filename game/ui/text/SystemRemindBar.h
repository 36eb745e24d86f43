#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Array;
class Invocation;
class LabelTTF;
class LayerColor;
}

class VZRichText;

// One message banner across the window: flashes in, shows two seconds, flashes out and removes
// itself about 4.2 s after it was shown. It sees touches but never claims one.
class SystemRemindBar : public engine::Layer {
public:
    static SystemRemindBar* create();

    SystemRemindBar();
    ~SystemRemindBar() override;
    bool init() override;

    virtual engine::Invocation* getInvocation();
    virtual void setInvocation(engine::Invocation* invocation);

    void setTitle(const std::string& text);
    void setRichText(engine::Array* items);

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    engine::LabelTTF* getTitleLabel() const { return m_title; }
    VZRichText* getRichText() const { return m_richText; }

private:
    engine::LayerColor* createStrip(const engine::Color3B& color, float height, int zOrder);
    void stripsIn();
    void stripsOut();
    void finish();

    engine::LabelTTF* m_title = nullptr;
    engine::LayerColor* m_frameStrip = nullptr;
    engine::LayerColor* m_innerStrip = nullptr;
    VZRichText* m_richText = nullptr;
    engine::Invocation* m_invocation = nullptr;
};
