/*
 * Holds one page's dictionary of worn equipment, made in init() and replaceable through the
 * setter, with one reference owned by the page.
 */
#include "game/data/hub/EquipPageData.h"

#include "game/common/VZLeakUtils.h"

EquipPageData* EquipPageData::create()
{
    return engine::createWithInit<EquipPageData>();
}

EquipPageData::EquipPageData()
{
    VZLeakUtils::share()->addClass("EquipPageData");
}

EquipPageData::~EquipPageData()
{
    // Still null here when init() never ran.
    if (m_dicEquips) {
        m_dicEquips->release();
    }
    VZLeakUtils::share()->removeClass("EquipPageData");
}

bool EquipPageData::init()
{
    engine::assignRetained(m_dicEquips, engine::Dictionary::create());
    return true;
}

engine::Dictionary* EquipPageData::getDicEquips() { return m_dicEquips; }
void EquipPageData::setDicEquips(engine::Dictionary* value) { engine::assignRetained(m_dicEquips, value); }
