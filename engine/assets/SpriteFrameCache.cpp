/*
 * Loads sprite sheets, each a property list of frames cut from one texture, and hands the frames
 * out by name. The file overloads resolve the list to a key, obtain the texture and read the list,
 * then pass both to addSpriteFramesWithDictionary, which turns the entries into frames. m_frames
 * holds one reference per name, m_loadedFiles stops a file from being read twice, and
 * m_framesOfFile remembers which names a file brought so that they can be removed together.
 */
#include "engine/assets/SpriteFrameCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/WholeNumber.h"
#include "engine/base/Console.h"


#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// The numbers of "{x,y}" or "{{x,y},{w,h}}".
std::vector<float> numbersIn(const std::string& text)
{
    // Braces, commas and blanks merely separate: "{{2,4},{30,20}}" gives 2, 4, 30, 20. Callers
    // check the count.
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
            char* end = nullptr;
            numbers.push_back(std::strtof(p, &end));
            // When strtof converts nothing, as for a lone "-", end equals p; stepping one
            // character on keeps the loop from hanging. The 0 it answered stays in the list.
            p = end > p ? end : p + 1;
        } else {
            ++p;
        }
    }
    return numbers;
}

std::string text(const Dictionary* dict, const char* key)
{
    const String* value = dict->valueForKey(key);
    return value ? value->getString() : std::string();
}

float number(const Dictionary* dict, const char* key)
{
    const String* value = dict->valueForKey(key);
    return value ? value->floatValue() : 0;
}

bool flag(const Dictionary* dict, const char* key)
{
    const String* value = dict->valueForKey(key);
    return value && value->boolValue();
}

// Wants exactly four numbers; a shorter, longer or missing text gives a default Rect.
Rect rectFrom(const std::string& value)
{
    const std::vector<float> n = numbersIn(value);
    return n.size() == 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

Point pointFrom(const std::string& value)
{
    const std::vector<float> n = numbersIn(value);
    return n.size() == 2 ? Point(n[0], n[1]) : Point();
}

Size sizeFrom(const std::string& value)
{
    const std::vector<float> n = numbersIn(value);
    return n.size() == 2 ? Size(n[0], n[1]) : Size();
}

// Reads one entry in the layout its format number selects: 0 has a separate number for each value,
// 1 and 2 pack them into brace strings, and 3 does so under other key names. Rotation is read for
// 2 and 3 alone.
SpriteFrame* frameFrom(const Dictionary* entry, int format, Texture2D* texture)
{
    Rect rect;
    Point offset;
    Size original;
    bool rotated = false;
    if (format == 0) {
        rect = Rect(number(entry, "x"), number(entry, "y"), number(entry, "width"), number(entry, "height"));
        offset = Point(number(entry, "offsetX"), number(entry, "offsetY"));
        original = Size(number(entry, "originalWidth"), number(entry, "originalHeight"));
    } else if (format == 1 || format == 2) {
        rect = rectFrom(text(entry, "frame"));
        offset = pointFrom(text(entry, "offset"));
        original = sizeFrom(text(entry, "sourceSize"));
        rotated = format == 2 && flag(entry, "rotated");
    } else if (format == 3) {
        rect = rectFrom(text(entry, "textureRect"));
        offset = pointFrom(text(entry, "spriteOffset"));
        original = sizeFrom(text(entry, "spriteSourceSize"));
        rotated = flag(entry, "textureRotated");
    }
    // Catches entries without a usable rectangle, such as a format 0 entry that lacks "width",
    // which then reads as 0.
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        return nullptr;
    }
    if (original.width <= 0 || original.height <= 0) {
        original = rect.size;
    }
    return SpriteFrame::create(texture, rect, rotated, offset, original);
}

// Keeps the slash so that a file name can be appended: "ui/hud.plist" gives "ui/".
std::string directoryOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return cache;
}

// Makes different spellings of one file share a key by using its full path. The name itself serves
// when no file is found.
std::string SpriteFrameCache::keyFor(const std::string& plist) const
{
    const std::string full = FileUtils::getInstance()->fullPathForFilename(plist);
    return full.empty() ? plist : full;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    const std::string key = keyFor(plist);
    if (m_loadedFiles.count(key)) {
        return;
    }
    Dictionary* root = readPropertyList(key);
    if (!root) {
        return;
    }
    const Dictionary* metadata = dynamic_cast<const Dictionary*>(root->objectForKey("metadata"));
    std::string textureFile = metadata ? text(metadata, "textureFileName") : "";
    if (textureFile.empty()) {
        // "ui/hud.plist" falls back to "ui/hud.png".
        textureFile = plist.substr(0, plist.find_last_of('.')) + ".png";
    } else {
        // The texture name in the metadata is relative to the property list's directory.
        textureFile = directoryOf(plist) + textureFile;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) {
        Console::log("sprite frames: no texture %s for %s", textureFile.c_str(), plist.c_str());
        return;
    }
    addSpriteFramesWithDictionary(root, texture, key);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile)
{
    // The texture is fetched even if the list is already loaded, since the overload called below
    // makes that check.
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) {
        Console::log("sprite frames: no texture %s for %s", textureFile.c_str(), plist.c_str());
        return;
    }
    addSpriteFramesWithFile(plist, texture);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture)
{
    const std::string key = keyFor(plist);
    if (m_loadedFiles.count(key) || !texture) {
        return;
    }
    if (Dictionary* root = readPropertyList(key)) {
        addSpriteFramesWithDictionary(root, texture, key);
    }
}

void SpriteFrameCache::addSpriteFramesWithDictionary(Dictionary* root, Texture2D* texture,
    const std::string& fileKey)
{
    const Dictionary* frames = root ? dynamic_cast<const Dictionary*>(root->objectForKey("frames")) : nullptr;
    if (!frames || !texture) {
        Console::log("sprite frames: %s has no frames", fileKey.c_str());
        return;
    }
    const Dictionary* metadata = dynamic_cast<const Dictionary*>(root->objectForKey("metadata"));
    // Without metadata, or when toInt gives no value, format 0 applies.
    const int format =
        metadata ? WholeNumber::toInt(number(metadata, "format"), "sprite frames: format").value_or(0) : 0;
    // Marked only once frames and texture are known, so a load that failed earlier can be tried
    // again; single bad frames below do not undo it.
    m_loadedFiles.insert(fileKey);
    for (const Dictionary::Element& element : *frames) {
        const Dictionary* entry = dynamic_cast<const Dictionary*>(element.getObject());
        SpriteFrame* frame = entry ? frameFrom(entry, format, texture) : nullptr;
        if (!frame) {
            Console::log("sprite frames: bad frame %s in %s", element.getStrKey().c_str(), fileKey.c_str());
            continue;
        }
        addSpriteFrame(frame, element.getStrKey());
        m_framesOfFile[fileKey].push_back(element.getStrKey());
        // An alias is a further name for the same SpriteFrame, with its own reference: an entry
        // with two aliases fills three names with one frame.
        const Array* aliases = format == 3 ? dynamic_cast<const Array*>(entry->objectForKey("aliases")) : nullptr;
        for (Ref* alias : aliases ? aliases->getObjects() : std::vector<Ref*>()) {
            if (const String* name = dynamic_cast<const String*>(alias)) {
                addSpriteFrame(frame, name->getString());
                m_framesOfFile[fileKey].push_back(name->getString());
            }
        }
    }
}

Dictionary* SpriteFrameCache::readPropertyList(const std::string& fullPath) const
{
    Dictionary* root = PropertyList::dictionaryWithContentsOfFile(fullPath);
    if (!root) {
        Console::log("sprite frames: cannot read property list %s", fullPath.c_str());
    }
    return root;
}

// Retains first: if name already holds this very frame with a count of 1, the count goes 1, 2, 1
// instead of reaching 0 during the replacement.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame) {
        return;
    }
    frame->retain();
    removeSpriteFrameByName(name);
    m_frames[name] = frame;
}

// The result is not retained for the caller, who must do so to keep it beyond its removal from the
// cache.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto found = m_frames.find(name);
    if (found == m_frames.end()) {
        Console::log("sprite frames: no frame named \"%s\"", name.c_str());
        return nullptr;
    }
    return found->second;
}

bool SpriteFrameCache::isSpriteFrameAvailable(const std::string& name) const
{
    auto found = m_frames.find(name);
    return found != m_frames.end() && found->second->getTexture() != nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    auto found = m_frames.find(name);
    if (found != m_frames.end()) {
        SpriteFrame* frame = found->second;
        // Leaves the map before the release, so the map does not point to a destroyed frame.
        m_frames.erase(found);
        frame->release();
    }
}

// A count of 1 means that the cache's own reference is the last one. erase answers the next entry,
// so only the other branch advances the iterator.
void SpriteFrameCache::removeUnusedSpriteFrames()
{
    bool removed = false;
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_frames.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed) {
        // Nothing here tells which files lost frames, so all are forgotten; the next
        // addSpriteFramesWithFile reads its list again and restores them.
        m_loadedFiles.clear();
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    const std::string key = keyFor(plist);
    auto found = m_framesOfFile.find(key);
    if (found != m_framesOfFile.end()) {
        // Names that were already removed singly are passed over by removeSpriteFrameByName.
        for (const std::string& name : found->second) {
            removeSpriteFrameByName(name);
        }
        m_framesOfFile.erase(found);
    }
    m_loadedFiles.erase(key);
}

void SpriteFrameCache::removeSpriteFrames()
{
    // Swapped out first, so m_frames is already empty while the frames are released.
    std::map<std::string, SpriteFrame*> frames;
    frames.swap(m_frames);
    for (auto& entry : frames) {
        entry.second->release();
    }
    m_framesOfFile.clear();
    m_loadedFiles.clear();
}

} // namespace engine
