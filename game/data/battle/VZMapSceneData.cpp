/*
 * Turns one layer dictionary into placed items plus the layer's own depth, position type and
 * speed. Both kinds of entry share the same dictionary, so they are told apart by value type and
 * by key.
 */
#include "game/data/battle/VZMapSceneData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/PlistValues.h"
#include "game/data/battle/VZMapSceneItemData.h"

VZMapSceneData::VZMapSceneData()
    : m_Zorder(0), m_ArrayItems(nullptr), m_PosType(0), m_Speed(0), m_ownedItems(nullptr)
{
    engine::assignRetained(m_ownedItems, engine::Array::create());
    // The property starts on the owned array; the destructor releases m_ownedItems, whatever the
    // property points to by then.
    m_ArrayItems = m_ownedItems;
    VZLeakUtils::share()->addClass("VZMapSceneData");
}

VZMapSceneData::~VZMapSceneData()
{
    m_ownedItems->release();
    VZLeakUtils::share()->removeClass("VZMapSceneData");
}

VZMapSceneData* VZMapSceneData::create()
{
    return engine::createWithInit<VZMapSceneData>();
}

bool VZMapSceneData::init()
{
    return true;
}

void VZMapSceneData::initWithDic(engine::Dictionary* layer)
{
    if (!layer) {
        return;
    }
    for (const auto& element : *layer) {
        // Plain values such as "speed" fail this cast and are skipped here; they are read by key
        // below.
        engine::Dictionary* entry = dynamic_cast<engine::Dictionary*>(element.getObject());
        if (!entry) {
            continue;
        }
        VZMapSceneItemData* item = VZMapSceneItemData::create();
        item->initWithDic(entry);
        m_ArrayItems->addObject(item);
    }
    // Each setting is read only when present, so a missing key keeps the current value, 0 on a new
    // layer.
    if (PlistValues::has(layer, "lzd")) {
        m_Zorder = PlistValues::integer(layer, "lzd");
    }
    if (PlistValues::has(layer, "postype")) {
        m_PosType = PlistValues::integer(layer, "postype");
    }
    if (PlistValues::has(layer, "speed")) {
        m_Speed = PlistValues::decimal(layer, "speed");
    }
}
