#pragma once

#include "engine/assets/Image.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Invocation.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace battletest {

// A blank texture cached under `key` (a name no package file answers, so the key is the name).
inline engine::Texture2D* cacheTexture(const std::string& key, int width = 64, int height = 64)
{
    return engine::TextureCache::getInstance()->addImage(engine::Image(width, height), key);
}

// Frames of a blank sheet, each the whole texture, put into the sprite-frame cache.
inline void cacheFrames(const std::string& sheet, const std::vector<std::string>& names)
{
    engine::Texture2D* texture = cacheTexture(sheet);
    for (const std::string& name : names) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 64)), name);
    }
}

// Counts its invocations.
class Counter : public engine::Ref {
public:
    void hit(engine::Ref*) { ++count; }
    engine::Invocation* invocation() { return engine::Invocation::create(this, menu_selector(Counter::hit)); }
    int count = 0;
};

} // namespace battletest
