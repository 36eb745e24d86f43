#pragma once

#include "engine/armature/ArmatureData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The armature, animation and texture data of the export files added to it, by name. Adding a
// file also loads its atlases (the file's "config_file_path" property lists, beside it) into the
// sprite-frame cache. A file that cannot be read or parsed is logged and adds nothing.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    bool addArmatureFileInfo(const std::string& configFilePath);
    // The older form naming the atlas explicitly; its data file is read the same way.
    bool addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
        const std::string& configFilePath);
    // Forgets what the file added; its sprite frames stay in the cache.
    void removeArmatureFileInfo(const std::string& configFilePath);
    bool hasArmatureFileInfo(const std::string& configFilePath) const;

    // Shared with the armatures that use them, so that removing a file while its armatures still
    // play is safe. Nothing when no file has that name.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    std::shared_ptr<const AnimationData> getAnimationData(const std::string& name) const;
    std::shared_ptr<const TextureData> getTextureData(const std::string& name) const;

private:
    struct FileContent {
        std::vector<ArmatureData> armatures;
        std::vector<AnimationData> animations;
        std::vector<TextureData> textures;
    };

    ArmatureDataManager() = default;

    template <typename T>
    std::shared_ptr<const T> find(const std::string& name, std::vector<T> FileContent::*list) const;

    // Later files win over earlier ones for the same name.
    std::vector<std::pair<std::string, std::shared_ptr<FileContent>>> m_files;
};

} // namespace engine
