/*
 * Copies one item's placement, name, type and depth out of a property-list dictionary. Keys are
 * optional: a missing one leaves its field untouched, so a new item keeps 0 or an empty name
 * there.
 */
#include "game/data/battle/VZMapSceneItemData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/PlistValues.h"

namespace {

// Writes through the reference only when the key exists, which is how a default survives an absent
// key.
void readDecimal(const engine::Dictionary* item, const char* key, float& field)
{
    if (PlistValues::has(item, key)) {
        field = PlistValues::decimal(item, key);
    }
}

} // namespace

VZMapSceneItemData::VZMapSceneItemData()
    : m_PositionX(0), m_PositionY(0), m_Rotation(0), m_ScaleX(0), m_ScaleY(0), m_SkewX(0),
      m_SkewY(0), m_Type(0), m_Zorder(0)
{
    VZLeakUtils::share()->addClass("VZMapSceneItemData");
}

VZMapSceneItemData::~VZMapSceneItemData()
{
    VZLeakUtils::share()->removeClass("VZMapSceneItemData");
}

VZMapSceneItemData* VZMapSceneItemData::create()
{
    return engine::createWithInit<VZMapSceneItemData>();
}

bool VZMapSceneItemData::init()
{
    return true;
}

void VZMapSceneItemData::initWithDic(engine::Dictionary* item)
{
    readDecimal(item, "x", m_PositionX);
    readDecimal(item, "y", m_PositionY);
    readDecimal(item, "ro", m_Rotation);
    readDecimal(item, "sx", m_ScaleX);
    readDecimal(item, "sy", m_ScaleY);
    readDecimal(item, "skewX", m_SkewX);
    readDecimal(item, "skewY", m_SkewY);
    if (PlistValues::has(item, "name")) {
        m_Name = PlistValues::text(item, "name");
    }
    if (PlistValues::has(item, "type")) {
        m_Type = PlistValues::integer(item, "type");
    }
    if (PlistValues::has(item, "zd")) {
        // Depth is read as a decimal and cut toward zero, so 2.7 becomes 2 and -1.5 becomes -1.
        // The conversion is explicit because m_Zorder is an integer.
        m_Zorder = static_cast<int>(PlistValues::decimal(item, "zd"));
    }
}
