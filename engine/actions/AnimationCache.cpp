/*
 * Maps names to retained animations in one shared instance, created on first use and not deleted.
 * Lookups hand out the cache's own pointer without a retain, so a caller that keeps it past
 * removal needs its own.
 */
#include "engine/actions/AnimationCache.h"

#include "engine/actions/Animation.h"
#include "engine/base/Console.h"

namespace engine {

AnimationCache* AnimationCache::getInstance()
{
    static AnimationCache* cache = new AnimationCache();
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name)
{
    if (!animation) {
        return;
    }
    animation->retain();
    // The retain above must come first: when the same animation is added again under its name,
    // this removal could otherwise free it.
    removeAnimationByName(name);
    m_animations[name] = animation;
}

Animation* AnimationCache::animationByName(const std::string& name) const
{
    auto found = m_animations.find(name);
    if (found == m_animations.end()) {
        Console::log("animations: no animation named \"%s\"", name.c_str());
        return nullptr;
    }
    return found->second;
}

void AnimationCache::removeAnimationByName(const std::string& name)
{
    auto found = m_animations.find(name);
    if (found != m_animations.end()) {
        Animation* animation = found->second;
        m_animations.erase(found);
        animation->release();
    }
}

void AnimationCache::removeAllAnimations()
{
    std::map<std::string, Animation*> animations;
    // Emptying the map before the releases means a destructor that calls back finds an empty
    // cache.
    animations.swap(m_animations);
    for (auto& entry : animations) {
        entry.second->release();
    }
}

} // namespace engine
