/*
 * Reads one monster row and manages the animation data, role records and sprite sheets it draws
 * on. initWith sets the resource id and resource lists first; registerResData then fills the
 * shared caches and returns the sheet names. preLoadResData hands those names to a loading screen,
 * while loadResDataNow loads them on the spot. Both record the texture keys in m_queuedSheets, the
 * list unloadData works from.
 */
#include "game/data/hub/VZMonsterData.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/LoadingQueueSeam.h"
#include "game/data/StaticTable.h"
#include "game/data/hub/VZRoleData.h"

namespace {

const int kColumns = 9;
const char* const kSheetSuffixes[] = {"_role", "_effup", "_effdown"};
const char* const kLoadingExtension = ".pkm";

std::string roleFileOf(const std::string& id)
{
    return id + "Data.plist";
}

// Both an empty text and "0" mean that no resource is named.
bool isResourceId(const std::string& id)
{
    return !id.empty() && id != "0";
}

bool fileExists(const std::string& name)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string full = files->fullPathForFilename(name);
    return !full.empty() && files->isFileExist(full);
}

// Reads the role once into the role cache.
void cacheRole(const std::string& id)
{
    engine::Dictionary* roles = DataCacheManager::shareManager()->getDicRoleDataCache();
    // A role already cached is kept, since other monsters may throw or use the same one.
    if (dynamic_cast<VZRoleData*>(roles->objectForKey(id))) {
        return;
    }
    VZRoleData* role = VZRoleData::create();
    role->initWithID(id);
    roles->setObject(role, id);
}

} // namespace

VZMonsterData::VZMonsterData()
    : m_RoleScale(1.0f), m_AI(0), m_Drop(0), m_PosX(0), m_PosY(0), m_MonsterResData(nullptr),
      m_AttrLV(0), m_PaBody(0), m_EnemyType(1), m_MissionLoad(false)
{
    VZLeakUtils::share()->addClass("VZMonsterData");
}

VZMonsterData::~VZMonsterData()
{
    if (m_MonsterResData) {
        m_MonsterResData->release();
    }
    VZLeakUtils::share()->removeClass("VZMonsterData");
}

VZMonsterData* VZMonsterData::create()
{
    return engine::createWithInit<VZMonsterData>();
}

bool VZMonsterData::init()
{
    return true;
}

void VZMonsterData::initWith(const std::string& monsterId)
{
    m_ID = monsterId;
    // The monster's own id serves as resource id unless the row supplies another.
    m_ResID = monsterId;
    StaticTable rows("select * from monster where id = " + DBUtil::quoteText(monsterId));
    rows.firstRow(kColumns, [this](char** cells, int& cursor) {
        m_ResID = StaticTable::text(cells, cursor + 2);
        m_AI = StaticTable::integer(cells, cursor + 3);
        m_Attribute = StaticTable::text(cells, cursor + 4);
        m_PosX = StaticTable::integer(cells, cursor + 5);
        m_RoleScale = StaticTable::decimal(cells, cursor + 6);
        m_PaBody = StaticTable::integer(cells, cursor + 7);
        m_EnemyType = StaticTable::integer(cells, cursor + 8);
    });
    VZMonsterResData* resources = VZMonsterResData::create();
    resources->initWith(m_ResID);
    setMonsterResData(resources);
}

void VZMonsterData::MissionLoadResData()
{
    // Set before the preload because queueSheets picks the screen by it; it stays set, so later
    // preloads use the same overlay.
    m_MissionLoad = true;
    preLoadResData();
}

void VZMonsterData::preLoadResData()
{
    queueSheets(registerResData());
}

void VZMonsterData::loadResDataNow()
{
    m_queuedSheets.clear();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (const std::string& sheet : registerResData()) {
        const std::string image = sheet + kLoadingExtension;
        // A sheet without a .plist is skipped, and a key is recorded just for a texture that did
        // load, as the frames need that texture.
        engine::Texture2D* texture = fileExists(sheet + ".plist") ? textures->addImage(image) : nullptr;
        if (texture) {
            m_queuedSheets.push_back(image);
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist", texture);
        }
    }
}

std::vector<std::string> VZMonsterData::registerResData()
{
    std::vector<std::string> files, thrown, images;
    if (m_MonsterResData) {
        files = m_MonsterResData->getDataRes();
        thrown = m_MonsterResData->getThrowRes();
        images = m_MonsterResData->getImgRes();
    }
    files.push_back(roleFileOf(m_ResID));

    for (const std::string& id : thrown) {
        if (isResourceId(id)) {
            files.push_back(roleFileOf(id));
            cacheRole(id);
        }
    }
    registerFiles(files);

    // The own id joins the thrown ones here, after their roles are cached. With thrown "ball" and
    // own "hero" the sheets are ball_role, ball_effup, ball_effdown, then the same three for hero;
    // image names follow without a suffix.
    thrown.push_back(m_ResID);
    std::vector<std::string> sheets;
    for (const std::string& id : thrown) {
        if (isResourceId(id)) {
            for (const char* suffix : kSheetSuffixes) {
                sheets.push_back(id + suffix);
            }
        }
    }
    for (const std::string& image : images) {
        if (!image.empty()) {
            sheets.push_back(image);
        }
    }
    cacheRole(m_ResID);
    return sheets;
}

void VZMonsterData::registerFiles(const std::vector<std::string>& files)
{
    DataCacheManager* cache = DataCacheManager::shareManager();
    for (const std::string& file : files) {
        // Skips files cached earlier, by this monster or another, and files that do not exist.
        if (!cache->getDicAnimateDataCache()->objectForKey(file) && fileExists(file)) {
            cache->addAnimateData(file);
        }
    }
}

void VZMonsterData::queueSheets(const std::vector<std::string>& sheets)
{
    // Emptying the list first keeps a repeated preload from listing a sheet twice.
    m_queuedSheets.clear();
    const int screen = m_MissionLoad ? LoadingQueueSeam::kMissionLoadingUi : LoadingQueueSeam::kLoadingUi;
    for (const std::string& sheet : sheets) {
        // A sheet that is not queued is not recorded either, so with the screen closed the list
        // stays empty and unloadData has nothing to remove.
        if (!fileExists(sheet + ".plist") || !LoadingQueueSeam::isOpen(screen)) {
            continue;
        }
        // The loading screen loads the sheet's ".pkm" image; the overlay takes the bare name.
        if (m_MissionLoad) {
            m_queuedSheets.push_back(sheet);
            LoadingQueueSeam::pushImageRes(screen, sheet, "");
        } else {
            m_queuedSheets.push_back(sheet + kLoadingExtension);
            LoadingQueueSeam::pushImageRes(screen, sheet, kLoadingExtension);
        }
    }
}

// Removes textures only: the animation data and role records stay in the shared caches. A second
// call finds the list empty.
void VZMonsterData::unloadData()
{
    for (const std::string& key : m_queuedSheets) {
        Log::sharedLog()->logInfo(3, "%s", key.c_str());
        engine::TextureCache::getInstance()->removeTextureForKey(key);
    }
    m_queuedSheets.clear();
}
