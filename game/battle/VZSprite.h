#pragma once

#include "engine/scene/Sprite.h"

#include <string>

namespace engine {
class Dictionary;
}

class VZAction;
class VZRoleData;

// The sprite base of every role: it loads the role's animation set (through the role-data
// cache) and keeps one action per animation name. Leaving the scene graph drops the actions.
class VZSprite : public engine::Sprite {
public:
    VZSprite();
    ~VZSprite() override;

    virtual void tick(float dt);
    virtual void initWithRoleID(const std::string& roleId);
    virtual void initWithRoleData(VZRoleData* roleData);
    virtual float getAnimationTime() const { return m_animationTime; }
    virtual void setAnimationTime(float seconds) { m_animationTime = seconds; }
    virtual VZRoleData* getRoleData() const { return m_roleData; }
    // Retained: a role keeps its animation set even when the role-data cache drops it.
    virtual void setRoleData(VZRoleData* roleData);

    void onExit() override;

    void initAnimate();
    // Rebuilds the hit reaction `name` ("fly" or "fall") from the shared reaction motion
    // "<name>_<reaction>" of the role "utk", with this role's pictures and body boxes.
    void setBeAttackAction(const std::string& name, const std::string& reaction);
    // The action of an animation name, or none.
    VZAction* actionNamed(const std::string& name) const;
    engine::Dictionary* getAnimations() const { return m_animations; }

private:
    VZRoleData* m_roleData = nullptr;
    float m_animationTime = 0;
    engine::Dictionary* m_animations = nullptr;
};
