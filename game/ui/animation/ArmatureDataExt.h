#pragma once

#include <string>

namespace engine {
class Armature;
}

// What a screen needs to load one skeletal armature animation and to give it back later.
// Made with new and deleted by the screen that owns it.
class ArmatureDataExt {
public:
    ArmatureDataExt(const std::string& dataFile, const std::string& armatureName, const std::string& textureFile);
    ~ArmatureDataExt();

    // Registers the data file afresh and makes a new (auto-released) armature of the name;
    // nothing when the file lacks it.
    engine::Armature* load();
    // Unregisters the data file and drops the texture file's texture from the cache.
    void unload();

private:
    ArmatureDataExt(const ArmatureDataExt&) = delete;
    ArmatureDataExt& operator=(const ArmatureDataExt&) = delete;

    std::string m_dataFile;
    std::string m_armatureName;
    std::string m_textureFile;
};
