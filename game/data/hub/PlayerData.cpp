/*
 * Builds a hero's run-time state from its saved row and keeps its combat power current. init must
 * come before initWithRoleData, because it creates the page array and the attribute object that
 * the later steps use without a check. Afterwards four notifications drive the updates: equipment
 * events rebuild pages and attributes, a level event rebuilds the attributes only, and a skill
 * event only recalculates. Each path that recalculates ends in onCalculateCombat, which announces
 * the result.
 */
#include "game/data/hub/PlayerData.h"

#include "engine/core/NotificationCenter.h"
#include "game/common/DataHooks.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/hub/EquipPageData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/hub/VZRoleAttribute.h"

namespace {

// The destructor unregisters these names, so the list has to match the registrations in init. A
// name missing here would leave the center holding a callback whose captured pointer outlives the
// object.
const char* const kObserved[] = {"EVENT_EQUIP_CHANGE", "EVENT_EQUIP_UPGRACE", "EVENT_LV_UPDATE",
                                 "EVENT_SKILL_UPDATE"};
// A page number is also the star rating it shows: an item with a rating outside 1 to 5 lands on no
// page.
const int kEquipPages = 5;

} // namespace

PlayerData* PlayerData::create()
{
    return engine::createWithInit<PlayerData>();
}

PlayerData::PlayerData()
{
    VZLeakUtils::share()->addClass("PlayerData");
}

PlayerData::~PlayerData()
{
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    for (const char* name : kObserved) {
        center->removeObserver(this, name);
    }
    // The attribute object is owned outright and deleted, while the members below are retained and
    // therefore released. m_roleData is neither, since this class only borrows it.
    delete m_roleAttribute;
    if (m_roleInfoData) {
        m_roleInfoData->release();
    }
    if (m_arrayEquipPage) {
        m_arrayEquipPage->release();
    }
    if (m_dicSkills) {
        m_dicSkills->release();
    }
    VZLeakUtils::share()->removeClass("PlayerData");
}

bool PlayerData::init()
{
    engine::assignRetained(m_arrayEquipPage, engine::Array::create());
    m_roleAttribute = new VZRoleAttribute();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, [this](engine::Ref* object) { initEquipsData(object); },
                        "EVENT_EQUIP_CHANGE", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { initEquipsData(object); },
                        "EVENT_EQUIP_UPGRACE", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { onLvChange(object); },
                        "EVENT_LV_UPDATE", nullptr);
    center->addObserver(this, [this](engine::Ref* object) { onCalculateCombat(object); },
                        "EVENT_SKILL_UPDATE", nullptr);
    return true;
}

void PlayerData::initWithRoleData(RoleData* role)
{
    setRoleInfoData(nullptr);
    m_roleData = role;
    const std::string id = role->getRoleID();
    setRoleInfoData(RoleInfoData::create()->getRoleInfoItemData(id));
    setDicSkills(VZAttackHurtData::getRoleSkillsData(id));
    // This has to be set before initEquipsData, which passes it on to the attribute calculation.
    m_attribute = DataHooks::shared().monsterAttribute(id);
    initEquipsData(nullptr);
}

// Rebuilds everything from the backpack instead of applying the single change, so the
// notification's object is ignored. The loop walks the whole backpack once per page.
void PlayerData::initEquipsData(engine::Ref*)
{
    m_arrayEquipPage->removeAllObjects();
    const std::string id = m_roleData ? m_roleData->getRoleID() : std::string();
    engine::Dictionary* bases = DataCacheManager::shareManager()->getDicEquipBaseDataCache();
    BackPackData* pack = DataManager::shareDataManager()->getUserData()->getBackPackData();
    for (int page = 1; page <= kEquipPages; ++page) {
        EquipPageData* equips = EquipPageData::create();
        // The page is added before it is filled, so a page without items still exists and page n
        // stays at array index n - 1.
        m_arrayEquipPage->addObject(equips);
        for (const auto& element : *pack->getDicPackItems()) {
            auto* row = static_cast<BackPackItemData*>(element.getObject());
            auto* base = bases ? static_cast<EquipBaseData*>(
                                     bases->objectForKey(static_cast<intptr_t>(row->getItemID())))
                               : nullptr;
            // A row counts when this hero wears it and its catalogue star equals the page. For
            // example, a worn item with star 3 goes to page 3 only, under its equipment index.
            // Rows without a catalogue entry are skipped.
            if (row->getRoleID() == id && base && base->getStar() == page) {
                equips->getDicEquips()->setObject(row, static_cast<intptr_t>(row->getEquipIndex()));
            }
        }
    }
    // Without a saved row the attributes are calculated for level 1.
    m_roleAttribute->initWith(id, m_attribute, m_roleData ? m_roleData->getLV() : 1);
    onCalculateCombat(nullptr);
}

int PlayerData::skillLevel(const std::string& attackName)
{
    // A blank stands in for an empty name, so the first character is not read and the default
    // level applies. The letter cases need m_roleData, which onCalculateCombat checks before
    // calling.
    switch (attackName.empty() ? ' ' : attackName[0]) {
    case 'Q': return m_roleData->getSkillQ();
    case 'W': return m_roleData->getSkillW();
    case 'E': return m_roleData->getSkillE();
    case 'R': return m_roleData->getSkillR();
    default: return 1;
    }
}

void PlayerData::onCalculateCombat(engine::Ref*)
{
    const double attack = m_roleAttribute->getAttrValueByType(0);
    const double defence = m_roleAttribute->getAttrValueByType(1);
    const double life = m_roleAttribute->getAttrValueByType(2);
    int skills = 0;
    if (m_dicSkills && m_roleData) {
        for (const auto& element : *m_dicSkills) {
            auto* skill = static_cast<VZAttackHurtData*>(element.getObject());
            const int level = skillLevel(skill->getAttackName());
            // The running sum is an int, so any fraction is cut after each skill, not once at the
            // end.
            skills = static_cast<int>(skills + skill->getValueBySkillLV(0, level, 1.0f));
        }
    }
    // Example: attack 500, defence 200, life 3000 and skills 450 give 50 + 40 + 30 + 4.5 = 124.5,
    // stored as 124. Dividing by 100.0 keeps the fraction of the skill part until the final cut.
    m_combat = static_cast<int>(attack / 10 + defence / 5 + life / 100 + skills / 100.0);
    engine::NotificationCenter::getInstance()->postNotification("EVENT_COMBAT_CHANGE");
}

// Equipment pages do not depend on the level, so they are left alone. The event's object is not
// examined, so a level event refreshes each hero that is listening.
void PlayerData::onLvChange(engine::Ref*)
{
    if (!m_roleData) {
        return;
    }
    m_roleAttribute->initWith(m_roleData->getRoleID(), m_attribute, m_roleData->getLV());
    onCalculateCombat(nullptr);
}

RoleData* PlayerData::getRoleData() { return m_roleData; }
void PlayerData::setRoleData(RoleData* value) { m_roleData = value; }
RoleInfoItemData* PlayerData::getRoleInfoData() { return m_roleInfoData; }
void PlayerData::setRoleInfoData(RoleInfoItemData* value) { engine::assignRetained(m_roleInfoData, value); }
engine::Array* PlayerData::getArrayEquipPage() { return m_arrayEquipPage; }
void PlayerData::setArrayEquipPage(engine::Array* value) { engine::assignRetained(m_arrayEquipPage, value); }
VZRoleAttribute* PlayerData::getRoleAttribute() { return m_roleAttribute; }
// Takes ownership of the new object and deletes the old one. The comparison keeps a call with the
// current pointer from deleting the object it is about to keep. Combat power is not recalculated
// here.
void PlayerData::setRoleAttribute(VZRoleAttribute* value)
{
    if (value != m_roleAttribute) {
        delete m_roleAttribute;
        m_roleAttribute = value;
    }
}
engine::Dictionary* PlayerData::getDicSkills() { return m_dicSkills; }
void PlayerData::setDicSkills(engine::Dictionary* value) { engine::assignRetained(m_dicSkills, value); }
std::string PlayerData::getAttribute() { return m_attribute; }
void PlayerData::setAttribute(const std::string& value) { m_attribute = value; }
int PlayerData::getCombat() { return m_combat; }
void PlayerData::setCombat(int value) { m_combat = value; }
