/*
 * Computes a fighter's attack, defence, life and crit, and applies hits, heals, level gains and
 * buff time to it. The init methods that take attribute text parse it, total whatever equipment
 * the mode counts, bring the attribute group to the level and then copy the sums into the fight
 * values, in that order. initHero chooses among them by mode. In battle, beHitedValue works from
 * the fight values of both sides and writes the outcome through setLife.
 */
#include "game/data/hub/VZRoleAttribute.h"

#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/BattleAttrPercent.h"
#include "game/data/CityHooks.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZAttrGroupData.h"
#include "game/data/battle/VZAttrItemData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/hub/VZHit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

const int kEndModeMode = 3;
const int kEndlessTowerMode = 5;
const int kSeasonTowerMode = 6;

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

// Does nothing here. healBy and damageBy call it after life has been set, with the amount, whether
// it was critical, and true for damage or false for a heal.
void VZRoleAttribute::hurtValueAction(long, bool, bool) {}

void VZRoleAttribute::readGroup(const std::string& id, const std::string& attributeText, int level)
{
    m_attrGroupData->initWith(attributeText);
    m_lv = level;
    m_id = id;
}

// Types 0 to 3 are attack, defence, life and crit. Call it once the group and equipment totals are
// up to date, since later changes to them do not reach these copies; it also refills life.
void VZRoleAttribute::takeFightValues()
{
    m_attrAttack = getAttrValueByType(0);
    m_attrDefense = getAttrValueByType(1);
    m_attrLife = getAttrValueByType(2);
    m_attrCrit = getAttrValueByType(3);
    m_life = m_attrLife;
}

void VZRoleAttribute::initWith(const std::string& id, const std::string& attributeText, int level)
{
    readGroup(id, attributeText, level);
    initEquipsAttr();
    m_attrGroupData->updateWithLV(level, m_missionModulus);
    takeFightValues();
}

void VZRoleAttribute::initHero(const std::string& id, const std::string& attributeText, int level, int mode)
{
    // Set before the chosen method runs, because getAttrValueByType and addEndModeEquips read it.
    m_mode = mode;
    switch (mode) {
    case kEndModeMode:
        initEndModeHeroWith(id, attributeText, level);
        break;
    case kEndlessTowerMode:
        initEndTowerHeroWith(id, attributeText, level);
        break;
    case kSeasonTowerMode:
        initEndSeasonHeroWith(id, attributeText, level);
        break;
    default:
        initWith(id, attributeText, level);
        break;
    }
}

// Differs from initWith in the group update, which takes no mission modulus. It leaves m_mode
// alone.
void VZRoleAttribute::initMonster(const std::string& id, const std::string& attributeText, int level)
{
    readGroup(id, attributeText, level);
    initEquipsAttr();
    m_attrGroupData->updateEndModeWithLV(level);
    takeFightValues();
}

void VZRoleAttribute::initEndModeHeroWith(const std::string& id, const std::string& attributeText, int level)
{
    readGroup(id, attributeText, level);
    m_dicEqiups->removeAllObjects();
    // Without a current BattleAttrPercent no equipment counts at all in this mode.
    if (BattleAttrPercent::current()) {
        addEndModeEquips([](int) { return true; }, &BattleAttrPercent::percentOf);
    }
    m_attrGroupData->updateHeroWithLV(level, kEndModeMode);
    takeFightValues();
}

void VZRoleAttribute::initEndTowerHeroWith(const std::string& id, const std::string& attributeText, int level)
{
    readGroup(id, attributeText, level);
    m_dicEqiups->removeAllObjects();
    m_attrGroupData->updateWithLV(level, m_missionModulus);
    takeFightValues();
    ModesHooks& towers = ModesHooks::shared();
    const int inspire = towers.inspireValue(towers.towerInspireLevel(kEndlessTowerMode));
    // A negative value changes nothing. Multiplying before dividing keeps the percentage: attack
    // 500 at 120 gives 600, whereas 120 / 100 in whole numbers would be 1.
    if (inspire >= 0) {
        m_attrAttack = m_attrAttack * inspire / 100;
        m_attrDefense = m_attrDefense * inspire / 100;
    }
    m_life = m_attrLife;
}

void VZRoleAttribute::initEndSeasonHeroWith(const std::string& id, const std::string& attributeText, int level)
{
    readGroup(id, attributeText, level);
    m_dicEqiups->removeAllObjects();
    addEndModeEquips([](int itemId) { return ModesHooks::shared().isCurrentSeasonEquip(itemId); }, nullptr);
    m_attrGroupData->updateHeroWithLV(level, kSeasonTowerMode);
    takeFightValues();
}

// Visits the backpack items whose role id equals m_id, so the id must be set before. Items without
// a base record are passed over, and without a save, backpack or base cache nothing is visited.
void VZRoleAttribute::eachWornEquip(const std::function<void(const BackPackItemData*, EquipBaseData*)>& visit)
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    engine::Dictionary* bases = DataCacheManager::shareManager()->getDicEquipBaseDataCache();
    if (!save || !save->getBackPackData() || !bases) {
        return;
    }
    for (const auto& element : *save->getBackPackData()->getDicPackItems()) {
        const auto* row = static_cast<BackPackItemData*>(element.getObject());
        auto* base = static_cast<EquipBaseData*>(bases->objectForKey(static_cast<intptr_t>(row->getItemID())));
        if (row->getRoleID() == m_id && base) {
            visit(row, base);
        }
    }
}

void VZRoleAttribute::addEquipTotals(EquipBaseData* base, int (*percent)(int type))
{
    for (const auto& total : *base->getDicEquipValuesTotal()) {
        const int type = static_cast<int>(total.getIntKey());
        const int value = static_cast<engine::Integer*>(total.getObject())->getValue();
        // Only types 0 to 2 are scaled, with the fraction cut off: 33 at 110 percent gives 36.
        // Crit is added unscaled, and a null percent scales nothing.
        const int scaled = percent && type <= 2 ? static_cast<int>(value * percent(type) * 0.01) : value;
        m_dicEqiups->setObject(engine::Integer::create(intValue(m_dicEqiups, type) + scaled),
            static_cast<intptr_t>(type));
    }
}

void VZRoleAttribute::addEndModeEquips(bool (*takes)(int itemId), int (*percent)(int type))
{
    eachWornEquip([this, takes, percent](const BackPackItemData* row, EquipBaseData* base) {
        if (!takes(row->getItemID())) {
            return;
        }
        if (m_mode == kSeasonTowerMode) {
            Log::sharedLog()->logInfo(3, "Hero(%s) season equip:%d", m_id.c_str(), row->getItemID());
        }
        // The base record comes from the shared cache, so it is set to this item's level right
        // before its totals are read; two worn items with the same item id would share it.
        base->updateEndModeAttr(row->getLV());
        addEquipTotals(base, percent);
    });
}

void VZRoleAttribute::initEquipsAttr()
{
    m_dicEqiups->removeAllObjects();
    eachWornEquip([this](const BackPackItemData* row, EquipBaseData* base) {
        base->updateAttr(row->getLV());
        addEquipTotals(base, nullptr);
    });
}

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
    // Endless tower heroes fight without equipment bonuses.
    const int bonus = m_mode == kEndlessTowerMode ? 0 : getEquipAttrValueByType(type);
    return getRoleAttrValueByType(type) + bonus;
}

// Gives the stored fight values, including tower inspire and anything set directly, while
// getAttrValueByType sums the group and equipment anew.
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

int VZRoleAttribute::getRoleType() const
{
    return 0;
}

std::string VZRoleAttribute::getSkillRoleId() const
{
    return m_id;
}

int VZRoleAttribute::skillLevelOf(const VZRoleAttribute* attacker, const VZHit* hit)
{
    const VZAttackHurtData* attack = hit->getAttackHurtData();
    PlayerData* owned = DataManager::shareDataManager()->getPlayerDataByID(attacker->getSkillRoleId());
    const RoleData* row = owned ? owned->getRoleData() : nullptr;
    // A hit without a record or name, or an attacker the player data lacks, counts as skill level
    // 1, as does a name not starting with Q, W, E or R.
    if (!attack || !row || attack->getAttackName().empty()) {
        return 1;
    }
    switch (attack->getAttackName()[0]) {
    case 'Q':
        return row->getSkillQ();
    case 'W':
        return row->getSkillW();
    case 'E':
        return row->getSkillE();
    case 'R':
        return row->getSkillR();
    default:
        return 1;
    }
}

void VZRoleAttribute::beHitedValue(VZRoleAttribute* attacker, VZHit* hit)
{
    if (!attacker || !hit) {
        return;
    }
    const int level = skillLevelOf(attacker, hit);
    const VZAttackHurtData* attack = hit->getAttackHurtData();
    // Attack type 1 heals. A hit without an attack record takes the damage path, so healBy can
    // rely on the record.
    if (attack && attack->getAttackType() == 1) {
        healBy(attacker, hit, level);
    } else {
        damageBy(attacker, hit, level);
    }
}

void VZRoleAttribute::healBy(const VZRoleAttribute* attacker, const VZHit* hit, int level)
{
    const float heal = hit->getAttackHurtData()->getValueBySkillLV(attacker->m_attrLife, level, hit->getHurt());
    long shown = static_cast<long>(heal);
    // Healing stops at full life and reports just what was gained: life 950 of 1000 with a heal of
    // 80 shows 50.
    if (static_cast<double>(m_life) + heal > m_attrLife) {
        shown = m_attrLife - m_life;
        setLife(m_attrLife);
    } else {
        setLife(static_cast<long>(static_cast<double>(m_life) + heal));
    }
    hurtValueAction(shown, false, false);
}

void VZRoleAttribute::damageBy(const VZRoleAttribute* attacker, const VZHit* hit, int level)
{
    const double attack = attacker->m_attrAttack;
    const double defence = m_attrDefense;
    const VZAttackHurtData* record = hit->getAttackHurtData();
    // Passes 1 because the formula below multiplies by the hit's Hurt; healBy hands Hurt to the
    // call instead. Without a record the plain attack value is used.
    const double value = record ? record->getValueBySkillLV(attacker->m_attrAttack, level, 1.0f) : attack;
    // Gives 95 to 104 percent. With attack and value 300, defence 100, Hurt 1 and spread 100, the
    // damage below is 300 / 400 * 300 = 225.
    const long spread = 95 + lrand48() % 10;
    // Attack and defence of 0 would divide 0 by 0: such a hit does nothing.
    double damage = attack + defence > 0 ? value / (attack + defence) * attack * hit->getHurt() * spread / 100 : 0;
    // Crit is a chance out of 10000: 2500 makes about a quarter of the rolls critical and doubles
    // their damage. From 10000 on each roll is critical, and above it the factor grows, 12000
    // giving 2.2.
    const bool critical = lrand48() % 10000 < attacker->m_attrCrit;
    if (critical) {
        damage *= attacker->m_attrCrit <= 10000 ? 2.0 : attacker->m_attrCrit / 10000.0 + 1;
    }
    m_isCrit = critical && damage > 0;
    if (!CityHooks::shared().pausedGame() && attacker->getRoleType() != 0) {
        damage = 0;
    }
    setLife(std::max(0L, static_cast<long>(static_cast<double>(m_life) - damage)));
    if (damage != 0) {
        hurtValueAction(static_cast<long>(damage), critical, true);
    }
}

void VZRoleAttribute::initArenaEnemyWith(const std::string& key)
{
    ModesHooks& arena = ModesHooks::shared();
    setAttrAttack(arena.enemyBattleAttrValue(key, 0));
    setAttrDefense(arena.enemyBattleAttrValue(key, 1));
    setAttrLife(arena.enemyBattleAttrValue(key, 2));
    setAttrCrit(arena.enemyBattleAttrValue(key, 3));
    // A life value below 1 is replaced by 1000, so the enemy does not enter the fight with no
    // life.
    if (getAttrLife() < 1) {
        setAttrLife(1000);
    }
    m_life = getAttrLife();
}

long VZRoleAttribute::getLife()
{
    return m_life;
}

void VZRoleAttribute::setLife(long value)
{
    m_life = value;
}

void VZRoleAttribute::onLvChange()
{
    m_lv += 1;
    m_attrGroupData->updateWithLV(m_lv, m_missionModulus);
    // A role at 0 life is not revived by a level gain. For a living one just the life is taken
    // anew and refilled; attack, defence and crit keep their values.
    if (m_life >= 1) {
        m_attrLife = getAttrValueByType(2);
        setLife(m_attrLife);
    }
}

void VZRoleAttribute::updateBuffStatus(float dt)
{
    // The keys are taken first, since the loop removes and replaces entries.
    engine::Array* keys = m_dicBuffs->allKeys();
    for (engine::Ref* key : *keys) {
        auto* name = static_cast<engine::String*>(key);
        auto* left = static_cast<engine::String*>(m_dicBuffs->objectForKey(name->getString()));
        // Time left is stored as text: 0.25 with dt 0.1 becomes "0.150000", and an entry reaching
        // 0 or less is removed.
        const float seconds = (left ? left->floatValue() : 0.0f) - dt;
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
// Changes the number alone; onLvChange also updates the group.
void VZRoleAttribute::setLV(int value) { m_lv = value; }
float VZRoleAttribute::getMissionModulus() { return m_missionModulus; }
// Counts from the next group update by initWith, initEndTowerHeroWith or onLvChange.
void VZRoleAttribute::setMissionModulus(float value) { m_missionModulus = value; }
VZAttrGroupData* VZRoleAttribute::getAttrGroupData() { return m_attrGroupData; }
engine::Dictionary* VZRoleAttribute::getDicBuffs() { return m_dicBuffs; }
engine::Dictionary* VZRoleAttribute::getDicEqiups() { return m_dicEqiups; }
bool VZRoleAttribute::getISCrit() { return m_isCrit; }
