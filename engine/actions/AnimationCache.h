#pragma once

#include <map>
#include <string>

namespace engine {

class Animation;

// Animations by name, retained until removed.
class AnimationCache {
public:
    static AnimationCache* getInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // nullptr with a log line when there is none.
    Animation* animationByName(const std::string& name) const;
    void removeAnimationByName(const std::string& name);
    void removeAllAnimations();

private:
    AnimationCache() = default;

    std::map<std::string, Animation*> m_animations;
};

} // namespace engine
