#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
class SpriteBatchNode;
}

// A short click effect at every touch-down, drawn additively above the screens. It sees each
// touch before the screens do and never swallows one.
class TouchPathLayer : public engine::Layer {
public:
    static TouchPathLayer* create();

    TouchPathLayer();
    ~TouchPathLayer() override;
    bool init() override;

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void addTouchPath(engine::Touch* touch);
    void removeTouchPath(engine::Node* sprite);

    engine::SpriteBatchNode* getBatchNode() const { return m_batch; }

private:
    engine::SpriteBatchNode* m_batch = nullptr;
};
