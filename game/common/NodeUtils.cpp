/*
 * Offers free functions that measure, build, replace and unload scene nodes and their resources.
 * Images are looked up in the sprite frame cache through cachedFrame before they are tried as
 * files. The functions keep no state of their own: loadCustomShaders and removeAllArmatureRes
 * change the engine's shared caches, so their effect reaches beyond the calling screen.
 */
#include "game/common/NodeUtils.h"

#include "engine/actions/Animation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/ShaderCache.h"
#include "engine/assets/ShaderProgram.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/platform/GLView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <rapidjson/document.h>
#include <vector>

namespace {

const char* const kFallbackImage = "Icon-57.png";
const int kLabelPieceCharacters = 20;

// Null means the cache has no such frame, and the callers then turn to a file or skip the frame.
engine::SpriteFrame* cachedFrame(const std::string& name)
{
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    return cache->isSpriteFrameAvailable(name) ? cache->spriteFrameByName(name) : nullptr;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    // The size test must come first, since the unsigned subtraction would wrap for a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Removes the frames and textures of the export file's atlases; false when an entry is not a text.
bool removeArmatureAtlases(const std::string& path)
{
    rapidjson::Document document;
    const std::string json = engine::FileUtils::getInstance()->getStringFromFile(path);
    document.Parse(json.c_str(), json.size());
    // A file that does not parse or has no atlas list counts as having nothing to remove, so the
    // caller still unloads the armature data.
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("config_file_path") ||
        !document["config_file_path"].IsArray()) {
        return true;
    }
    const std::string::size_type slash = path.rfind('/');
    // Atlas entries are relative to the export file: "hero0.plist" listed in "a/b/hero.ExportJson"
    // stands for "a/b/hero0.plist" and "a/b/hero0.png".
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    for (const rapidjson::Value& atlas : document["config_file_path"].GetArray()) {
        if (!atlas.IsString()) {
            // Atlases listed before the bad entry have already been removed at this point.
            return false;
        }
        const std::string name = folder + fileNameRemoveExt(atlas.GetString());
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name + ".plist");
        engine::TextureCache::getInstance()->removeTextureForKey(name + ".png");
    }
    return true;
}

} // namespace

// For x ranges 0..10 and 6..16 the result starts at 6 with width 4; for 0..10 and 15..20 the width
// is 10 - 15 = -5, so callers can test the sign.
engine::Rect getIntersectsRect(const engine::Rect& a, const engine::Rect& b)
{
    const float x = std::max(a.getMinX(), b.getMinX());
    const float y = std::max(a.getMinY(), b.getMinY());
    return engine::Rect(x, y, std::min(a.getMaxX(), b.getMaxX()) - x, std::min(a.getMaxY(), b.getMaxY()) - y);
}

// Degrees run clockwise from the positive y axis, between -180 and 180. From (0,0), the point
// (1,1) gives 45, (1,-1) gives 135, (-1,-1) gives -135 and (-1,1) gives -45.
float getAngle(const engine::Point& p1, const engine::Point& p2)
{
    const float dx = p2.x - p1.x;
    const float dy = p2.y - p1.y;
    if (dx == 0 || dy == 0) {
        return 0;
    }
    const float angle = std::atan(std::fabs(dy) / std::fabs(dx)) * 180.0f / static_cast<float>(M_PI);
    if (dy > 0) {
        return dx > 0 ? 90 - angle : angle - 90;
    }
    return dx > 0 ? angle + 90 : -angle - 90;
}

float byContentScale(float points)
{
    return points / engine::GLView::getInstance()->getContentScaleFactor();
}

void setScaleWithSize(engine::Node* node, const engine::Size& size, bool keepRatio)
{
    const engine::Size& content = node ? node->getContentSize() : engine::Size();
    // A null node or a zero content side leaves the scale as it was, which also avoids dividing by
    // zero below.
    if (!node || content.width == 0 || content.height == 0) {
        return;
    }
    const float scaleX = size.width / content.width;
    const float scaleY = size.height / content.height;
    // A 100x50 node fitted to 200x200 has factors 2 and 4. Keeping the ratio uses 2 for both, so
    // the node stays inside the size; otherwise it is stretched to fill it.
    if (keepRatio) {
        node->setScale(std::min(scaleX, scaleY));
    } else {
        node->setScaleX(scaleX);
        node->setScaleY(scaleY);
    }
}

engine::Sprite* createSpriteByFileName(const std::string& name)
{
    if (engine::SpriteFrame* frame = cachedFrame(name)) {
        return engine::Sprite::createWithSpriteFrame(frame);
    }
    if (engine::Sprite* sprite = engine::Sprite::create(name)) {
        return sprite;
    }
    return engine::Sprite::create(kFallbackImage);
}

engine::Scale9Sprite* createScale9spriteByFileName(const std::string& name)
{
    if (engine::SpriteFrame* frame = cachedFrame(name)) {
        return engine::Scale9Sprite::createWithSpriteFrame(frame);
    }
    if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(name)) {
        return sprite;
    }
    return engine::Scale9Sprite::create(kFallbackImage);
}

// Both sprites must be non-null. Rotation, anchor point and children are not carried over, and
// without a parent the replacement is left unattached.
engine::Sprite* replaceSprite(engine::Sprite* old, engine::Sprite* replacement)
{
    replacement->setPosition(old->getPosition());
    replacement->setScaleX(old->getScaleX());
    replacement->setScaleY(old->getScaleY());
    // The parent is read and used before the old sprite is removed, because removal clears that
    // link.
    if (engine::Node* parent = old->getParent()) {
        parent->addChild(replacement, old->getZOrder());
    }
    old->removeFromParent();
    return replacement;
}

// The format needs one integer conversion: "run_%02d.png" with count 3 and first 1 asks for
// run_01.png to run_03.png. At 10 fps each frame lasts 0.1 seconds, so a missing frame shortens
// the animation; an fps of 0 or less gives a delay of 0.
engine::Animation* createAnimation(const char* format, int count, int fps, int first)
{
    std::vector<engine::SpriteFrame*> frames;
    char name[256];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof(name), format ? format : "", first + i);
        if (engine::SpriteFrame* frame = cachedFrame(name)) {
            frames.push_back(frame);
        } else {
            Log::sharedLog()->logInfo(3, "createAnimation: no frame %s", name);
        }
    }
    return engine::Animation::create(frames, fps > 0 ? 1.0f / static_cast<float>(fps) : 0.0f);
}

engine::ControlButton* createLineButton(const char* text, const char* font, int size, const engine::Color3B& colour)
{
    engine::ControlButton* button =
        engine::ControlButton::create(text ? text : "", font ? font : "", static_cast<float>(size));
    button->setTitleColorForState(colour, engine::ControlStateNormal);
    // The bar takes the button's width once, at creation, so a title changed later does not resize
    // it.
    const float width = button->getContentSize().width;
    button->addChild(engine::LayerColor::create(engine::Color4B(colour, 255), width, 2));
    return button;
}

// A text of 45 characters is measured as pieces of 20, 20 and 5.
engine::Size getLabStringWidth(const std::string& text, const std::string& font, float size)
{
    float width = 0;
    float height = 0;
    for (const std::string& piece : cutUtf8Pieces(text, kLabelPieceCharacters)) {
        const engine::Size pieceSize = engine::LabelTTF::create(piece, font, size)->getContentSize();
        // The running sum is truncated at each piece, not once at the end: two pieces of 10.6 give
        // 10 and then 20, not 21.
        width = std::trunc(width + pieceSize.width);
        height = std::trunc(pieceSize.height);
    }
    return engine::Size(width, height);
}

// Draws the scene again into a window-sized off-screen texture; the drawing has to lie between
// begin and end to land there. Without a texture or a name it returns false before drawing.
bool SaveScreenShot(const char* name)
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::RenderTexture* texture =
        engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (!texture || !name) {
        return false;
    }
    texture->setPosition(engine::Point(window.width / 2, window.height / 2));
    texture->begin();
    texture->renderRunningScene();
    texture->end();
    return texture->saveToFile(name);
}

bool loadCustomShaders(int kind)
{
    if (kind != 0) {
        return false;
    }
    const std::string fragment = engine::FileUtils::getInstance()->getStringFromFile("dark.fsh");
    engine::ShaderProgram* program =
        engine::ShaderProgram::create(engine::ShaderCache::kPositionTextureColor, fragment);
    // Attribute locations take effect when a program is linked, so they are assigned before link.
    program->addAttribute("a_position", 0);
    program->addAttribute("a_color", 1);
    program->addAttribute("a_texCoord", 2);
    if (!program->link()) {
        Log::sharedLog()->logInfo(3, "loadCustomShaders: dark.fsh missing");
        return false;
    }
    // Uniform locations exist only in a linked program, so this follows the link check. The
    // program is registered last, which keeps a failed one out of the cache.
    program->updateUniforms();
    engine::ShaderCache::getInstance()->addProgram(program, "ShaderCustomActorDark");
    return true;
}

void removeAllArmatureRes(const std::string& path)
{
    // The extension test is case-sensitive. Other files skip the atlas step and only have their
    // armature data removed.
    if ((endsWith(path, ".json") || endsWith(path, ".ExportJson")) && !removeArmatureAtlases(path)) {
        Log::sharedLog()->logInfo(3, "removeAllArmatureRes: bad atlas list in %s", path.c_str());
        return;
    }
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(path);
}
