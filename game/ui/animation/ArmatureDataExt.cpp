/*
 * Loads an armature from its data file and later undoes the registration and the cached texture.
 * load may be called again, but the destructor does not call unload, so the owner must do so
 * before deleting this object.
 */
#include "game/ui/animation/ArmatureDataExt.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"

ArmatureDataExt::ArmatureDataExt(const std::string& dataFile, const std::string& armatureName,
    const std::string& textureFile)
    : m_dataFile(dataFile)
    , m_armatureName(armatureName)
    , m_textureFile(textureFile)
{
    VZLeakUtils::share()->addClass("ArmatureDataExt");
}

ArmatureDataExt::~ArmatureDataExt()
{
    VZLeakUtils::share()->removeClass("ArmatureDataExt");
}

engine::Armature* ArmatureDataExt::load()
{
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    // Removing the entry first makes the manager register the file anew instead of keeping an
    // earlier registration.
    armatures->removeArmatureFileInfo(m_dataFile);
    armatures->addArmatureFileInfo(m_dataFile);
    return engine::Armature::create(m_armatureName);
}

void ArmatureDataExt::unload()
{
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(m_dataFile);
    // Without a texture file only the data file is unregistered.
    if (m_textureFile.empty()) {
        return;
    }
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    engine::Texture2D* texture = cache->textureForKey(m_textureFile);
    if (texture) {
        // Logged before the removal, since that may release the last reference; a higher count
        // here means others still hold the texture.
        Log::sharedLog()->logInfo(3, "ArmatureDataExt::unload %s %p %u", m_textureFile.c_str(),
            static_cast<void*>(texture), texture->getReferenceCount());
        cache->removeTexture(texture);
    }
}
