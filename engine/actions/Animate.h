#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class Animation;
class SpriteFrame;

// Plays an animation on a sprite: the frame whose time has come is shown each step; the run
// lasts the animation's duration times its loops. When it stops (finished or not) and the
// animation restores the original frame, the sprite shows the frame it had before.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    ~Animate() override;
    bool init(Animation* animation);

    Animation* getAnimation() const { return m_animation; }

    Animate* clone() const override;
    ActionInterval* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Animation* m_animation = nullptr;
    SpriteFrame* m_originalFrame = nullptr;
    int m_shownIndex = -1;
};

} // namespace engine
