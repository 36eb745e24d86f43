/*
 * Loads a battle map in two steps: the table row gives its name and resource, then the resource's
 * property list gives one scene layer per dictionary entry. Layers are stored under their key in
 * that file.
 */
#include "game/data/battle/VZMapData.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/StaticTable.h"
#include "game/data/battle/VZMapSceneData.h"

namespace {

const int kColumns = 4;

} // namespace

VZMapData::VZMapData() : m_ID(0), m_DicScenData(nullptr), m_ownedScenes(nullptr)
{
    engine::assignRetained(m_ownedScenes, engine::Dictionary::create());
    // The property shares the dictionary, while m_ownedScenes holds the reference that the
    // destructor releases, so pointing the property elsewhere does not upset the release.
    m_DicScenData = m_ownedScenes;
    VZLeakUtils::share()->addClass("VZMapData");
}

VZMapData::~VZMapData()
{
    m_ownedScenes->release();
    VZLeakUtils::share()->removeClass("VZMapData");
}

VZMapData* VZMapData::create()
{
    return engine::createWithInit<VZMapData>();
}

bool VZMapData::init()
{
    return true;
}

void VZMapData::initWithMapID(int mapId)
{
    m_ID = mapId;
    StaticTable rows("select * from map where id = " + DBUtil::quoteText(std::to_string(mapId)));
    rows.firstRow(kColumns, [this](char** cells, int& cursor) {
        m_MapName = StaticTable::text(cells, cursor + 2);
        m_Res = StaticTable::text(cells, cursor + 3);
    });
    // Must follow the row read, because the file name is built from m_Res.
    initSceneData();
}

void VZMapData::initSceneData()
{
    // A resource named "forest" leads to "forestData.plist".
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(m_Res + "Data.plist");
    engine::Dictionary* file = engine::PropertyList::dictionaryWithContentsOfFile(path);
    // Without a readable file the map simply gains no layers.
    if (!file) {
        return;
    }
    for (const auto& element : *file) {
        // Entries that are not dictionaries describe no layer and are skipped.
        engine::Dictionary* entry = dynamic_cast<engine::Dictionary*>(element.getObject());
        if (!entry) {
            continue;
        }
        VZMapSceneData* layer = VZMapSceneData::create();
        layer->initWithDic(entry);
        layer->setSceneName(element.getStrKey());
        m_DicScenData->setObject(layer, element.getStrKey());
    }
}
