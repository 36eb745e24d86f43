/*
 * Computes a role's fighting values from its attribute group plus the equipment it wears, and
 * counts down its timed buffs. initWith parses the attributes, sums the equipment, scales the
 * group to the level and then caches four totals, with life starting full. The fight getters read
 * those cached totals, while getAttrValueByType adds up afresh on each call. Equipment comes from
 * two shared managers: the player's backpack rows and the cache of equipment base records.
 */
#include "game/data/VZRoleAttribute.h"

#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BackPackData.h"
#include "game/data/BackPackItemData.h"
#include "game/data/DataCacheManager.h"
#include "game/data/DataManager.h"
#include "game/data/EquipBaseData.h"
#include "game/data/UserData.h"
#include "game/data/VZAttrGroupData.h"
#include "game/data/VZAttrItemData.h"

#include <cstdio>

namespace {

// The mode value in which getAttrValueByType leaves equipment out of the total.
const int kEndlessTowerMode = 5;

// A null dictionary or a missing key reads as 0, which lets the equipment sum start without
// seeding each type. The cast is unchecked, so the values must be Integer objects.
int intValue(engine::Dictionary* values, int key)
{
    auto* value = values ? static_cast<engine::Integer*>(values->objectForKey(static_cast<intptr_t>(key)))
                         : nullptr;
    return value ? value->getValue() : 0;
}

} // namespace

VZRoleAttribute::VZRoleAttribute()
{
    VZLeakUtils::share()->addClass("VZRoleAttribute");
    engine::assignRetained(m_attrGroupData, VZAttrGroupData::create());
    engine::assignRetained(m_dicBuffs, engine::Dictionary::create());
    engine::assignRetained(m_dicEqiups, engine::Dictionary::create());
}

VZRoleAttribute::~VZRoleAttribute()
{
    m_attrGroupData->release();
    m_dicBuffs->release();
    m_dicEqiups->release();
    VZLeakUtils::share()->removeClass("VZRoleAttribute");
}

void VZRoleAttribute::hurtValueAction(long, bool, bool) {}

// The order matters: the id must be set before initEquipsAttr, which picks rows by it, and the
// group must be scaled to the level before the totals are taken.
void VZRoleAttribute::initWith(const std::string& id, const std::string& attributeText, int level)
{
    m_attrGroupData->initWith(attributeText);
    m_lv = level;
    m_id = id;
    initEquipsAttr();
    m_attrGroupData->updateWithLV(level, m_missionModulus);
    m_attrAttack = getAttrValueByType(0);
    m_attrDefense = getAttrValueByType(1);
    m_attrLife = getAttrValueByType(2);
    m_attrCrit = getAttrValueByType(3);
    // The role starts at full life, so this has to follow the life total above.
    m_life = m_attrLife;
}

// Rebuilds the per-type equipment sums for the current m_id. With no save, backpack or equipment
// cache the sums stay empty and each bonus reads as 0.
void VZRoleAttribute::initEquipsAttr()
{
    // Clearing first keeps a repeated call from adding the same equipment twice.
    m_dicEqiups->removeAllObjects();
    UserData* save = DataManager::shareDataManager()->getUserData();
    engine::Dictionary* bases = DataCacheManager::shareManager()->getDicEquipBaseDataCache();
    if (!save || !save->getBackPackData() || !bases) {
        return;
    }
    for (const auto& element : *save->getBackPackData()->getDicPackItems()) {
        auto* row = static_cast<BackPackItemData*>(element.getObject());
        auto* base = static_cast<EquipBaseData*>(
            bases->objectForKey(static_cast<intptr_t>(row->getItemID())));
        // Rows assigned to another role, and items with no cached base record, add nothing.
        if (row->getRoleID() != m_id || !base) {
            continue;
        }
        // The base record is shared through the cache, so it is set to this row's level right
        // before its totals are read.
        base->updateAttr(row->getLV());
        for (const auto& total : *base->getDicEquipValuesTotal()) {
            const int type = static_cast<int>(total.getIntKey());
            // Adds to what earlier pieces gave: with 30 stored for type 0 and 20 from this piece,
            // 50 is written back.
            const int sum = intValue(m_dicEqiups, type) +
                static_cast<engine::Integer*>(total.getObject())->getValue();
            m_dicEqiups->setObject(engine::Integer::create(sum), static_cast<intptr_t>(type));
        }
    }
}

// The share of the attribute group alone; a type the group lacks counts as 0.
int VZRoleAttribute::getRoleAttrValueByType(int type)
{
    auto* item = static_cast<VZAttrItemData*>(
        m_attrGroupData->getItems()->objectForKey(static_cast<intptr_t>(type)));
    return item ? item->value : 0;
}

int VZRoleAttribute::getEquipAttrValueByType(int type)
{
    return intValue(m_dicEqiups, type);
}

int VZRoleAttribute::getAttrValueByType(int type)
{
    // With 100 from the group and 50 from equipment the total is 150, but in mode 5 it is 100.
    const int bonus = m_mode == kEndlessTowerMode ? 0 : getEquipAttrValueByType(type);
    return getRoleAttrValueByType(type) + bonus;
}

// Returns the cached totals, including changes made through the setters; types outside 0 to 3 give
// 0.
int VZRoleAttribute::getFightAttrValueByType(int type)
{
    switch (type) {
    case 0: return m_attrAttack;
    case 1: return m_attrDefense;
    case 2: return m_attrLife;
    case 3: return m_attrCrit;
    default: return 0;
    }
}

long VZRoleAttribute::getLife()
{
    return m_life;
}

void VZRoleAttribute::setLife(long value)
{
    m_life = value;
}

// Raises the level by one and rescales the group with the current mission modulus.
void VZRoleAttribute::onLvChange()
{
    m_lv += 1;
    m_attrGroupData->updateWithLV(m_lv, m_missionModulus);
    // A role with life left is refilled to its new maximum. At 0 life both values stay as they
    // are, so a level-up does not revive it.
    if (m_life >= 1) {
        m_attrLife = getAttrValueByType(2);
        setLife(m_attrLife);
    }
}

// Takes dt off the remaining seconds of each buff, which are stored as text under the buff's name,
// and drops the buffs that have run out.
void VZRoleAttribute::updateBuffStatus(float dt)
{
    // The loop walks a separate array of keys because it removes and replaces entries of the
    // dictionary itself.
    engine::Array* keys = m_dicBuffs->allKeys();
    for (engine::Ref* key : *keys) {
        auto* name = static_cast<engine::String*>(key);
        auto* left = static_cast<engine::String*>(m_dicBuffs->objectForKey(name->getString()));
        const float seconds = (left ? left->floatValue() : 0.0f) - dt;
        // With dt 0.5, a buff at "1.5" is stored as "1.000000", while one at "0.5" reaches 0 and
        // is removed.
        if (seconds <= 0) {
            m_dicBuffs->removeObjectForKey(name->getString());
        } else {
            m_dicBuffs->setObject(engine::String::createWithFormat("%f", seconds), name->getString());
        }
    }
}

int VZRoleAttribute::getAttrAttack() { return m_attrAttack; }
void VZRoleAttribute::setAttrAttack(int value) { m_attrAttack = value; }
int VZRoleAttribute::getAttrDefense() { return m_attrDefense; }
void VZRoleAttribute::setAttrDefense(int value) { m_attrDefense = value; }
int VZRoleAttribute::getAttrLife() { return m_attrLife; }
void VZRoleAttribute::setAttrLife(int value) { m_attrLife = value; }
int VZRoleAttribute::getAttrCrit() { return m_attrCrit; }
void VZRoleAttribute::setAttrCrit(int value) { m_attrCrit = value; }
int VZRoleAttribute::getLV() { return m_lv; }
void VZRoleAttribute::setLV(int value) { m_lv = value; }
float VZRoleAttribute::getMissionModulus() { return m_missionModulus; }
void VZRoleAttribute::setMissionModulus(float value) { m_missionModulus = value; }
VZAttrGroupData* VZRoleAttribute::getAttrGroupData() { return m_attrGroupData; }
engine::Dictionary* VZRoleAttribute::getDicBuffs() { return m_dicBuffs; }
engine::Dictionary* VZRoleAttribute::getDicEqiups() { return m_dicEqiups; }
bool VZRoleAttribute::getISCrit() { return m_isCrit; }
