// Property lists, and what the sprite-frame cache makes of them as atlases.
#include "engine/assets/Image.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Dictionary.h"
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Made once and kept for the whole process; every input's frames are cut from this same 64 by
    // 64 sheet.
    static engine::Texture2D* texture = [] {
        auto* sheet = new engine::Texture2D();
        sheet->initWithImage(engine::Image(64, 64));
        return sheet;
    }();
    engine::Ref* root = engine::PropertyList::readText(std::string(reinterpret_cast<const char*>(data), size));
    // The cast also gives null for a null root, so only a list whose top level is a dictionary
    // reaches the cache.
    if (auto* dictionary = dynamic_cast<engine::Dictionary*>(root)) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithDictionary(dictionary, texture, "fuzz.plist");
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("fuzz.plist");
    }
    // Any root that was read is written back as text, dictionary or not.
    if (root) {
        engine::PropertyList::toText(root);
    }
    qvfuzz::FuzzInput::done();
    return 0;
}
