#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Dictionary;
class SpriteFrame;
class Texture2D;

// Sprite frames by name, filled from atlas property lists (formats 0 to 3, rotated and trimmed
// frames). A missing frame is reported in the log and yields nothing.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // The sheet is the property list's "textureFileName" beside the list, or the list's name
    // with ".png". A file already added is not read again.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // The frames of a parsed property list on a texture; fileKey groups them for removal.
    void addSpriteFramesWithDictionary(Dictionary* root, Texture2D* texture, const std::string& fileKey);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // nullptr with a log line when there is none.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    // A frame of that name exists and has its texture.
    bool isSpriteFrameAvailable(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Frames nobody else holds.
    void removeUnusedSpriteFrames();
    // The frames that were added from that property list.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    std::string keyFor(const std::string& plist) const;
    Dictionary* readPropertyList(const std::string& fullPath) const;

    std::map<std::string, SpriteFrame*> m_frames;
    std::map<std::string, std::vector<std::string>> m_framesOfFile;
    std::set<std::string> m_loadedFiles;
};

} // namespace engine
