/*
 * Plays the client's copy of a co-op battle that the host decides: notifications bring roles in,
 * move them, change their action and life, and end the battle. Roles are found in m_dicRoles by
 * the host's unique number, so a role has to be announced before other messages can reach it, and
 * a message for an unknown number does nothing. Announcements and loot are held against the roster
 * of the current mission. Loot is taken once, and only after the host's win has been received.
 */
#include "game/battle/coop/VZBlueMissionManager.h"

#include "engine/actions/CallFunc.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Float.h"
#include "engine/core/NotificationCenter.h"
#include "game/battle/coop/AddMonsterData.h"
#include "game/battle/AnimationStatus.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/coop/GameDrop.h"
#include "game/battle/coop/GameEffect.h"
#include "game/battle/coop/MonsterFlipX.h"
#include "game/battle/coop/MonsterPosData.h"
#include "game/battle/coop/MonsterStatus.h"
#include "game/battle/coop/RoleAIMoveTo.h"
#include "game/battle/coop/RoleLife.h"
#include "game/battle/screens/VZWinPresenter.h"
#include "game/battle/screens/VZWinView.h"
#include "game/ui/screens/UIObject.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZMapScene.h"
#include "game/battle/VZRole.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/UIManager.h"

#include <cstdlib>

namespace {

// The two heroes have fixed numbers; mayPlace accepts no other number on the hero side, and
// blueAddRole makes the role numbered 1001 this side's own hero.
const int kHostHero = 1000;
const int kClientHero = 1001;
const int kHeroSide = 0;
const int kEnemySide = 1;
// Item ids 1 to 99 are balances kept as numbers in the save; from 100 on an item goes into the
// backpack.
const int kLastCurrency = 99;
const int kEnemyZ = 67;
const int kUiWin = 41;
const int kStatusHurt = 14;
const int kStatusSkill = 22;

// A count of the host's loot: a whole number of at least 1, else -1.
int dropCount(const std::string& text)
{
    // "3" gives 3, while "0", "-2" and a text without digits all end as -1, which grantLoot skips.
    const int count = isDigitText(text) ? std::atoi(text.c_str()) : -1;
    return count >= 1 ? count : -1;
}

} // namespace

VZBlueMissionManager* VZBlueMissionManager::create()
{
    return engine::createWithInit<VZBlueMissionManager>();
}

VZBlueMissionManager::VZBlueMissionManager()
    : m_dicRoles(engine::Dictionary::create())
{
    // The dictionary comes from create without lasting ownership; this retain keeps it for the
    // manager's lifetime and is paired with the release in the destructor.
    m_dicRoles->retain();
    observe("EVENT_BLUETOOTH_ADDROLE_ACTION", &VZBlueMissionManager::blueAddRole);
    observe("EVENT_BLUETOOTH_ROLESTATUS_ACTION", &VZBlueMissionManager::blueChangeRoleStatus);
    observe("EVENT_BLUETOOTH_ROLEPOS_ACTION", &VZBlueMissionManager::blueChangeRolePos);
    observe("EVENT_BLUETOOTH_ROLEFLIPX_ACTION", &VZBlueMissionManager::blueChangeRoleFlipX);
    observe("EVENT_BLUETOOTH_LOCKWIDTH_ACTION", &VZBlueMissionManager::blueLockWidth);
    observe("EVENT_BLUETOOTH_GAMEEFFECT_ACTION", &VZBlueMissionManager::blueChangeGameEffect);
    observe("EVENT_BLUETOOTH_ROLELIFE_ACTION", &VZBlueMissionManager::blueChangeRoleLife);
    observe("EVENT_BLUETOOTH_ROLEAIMOVE_ACTION", &VZBlueMissionManager::blueRoleAIMove);
    observe("EVENT_BLUETOOTH_GAMEDROP_ACTION", &VZBlueMissionManager::blueGameDrop);
    VZLeakUtils::share()->addClass("VZBlueMissionManager");
}

VZBlueMissionManager::~VZBlueMissionManager()
{
    m_dicRoles->release();
    // The observers registered in observe capture this as a plain pointer, so they must be gone
    // before the object is, or a later message would call into freed memory.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    VZLeakUtils::share()->removeClass("VZBlueMissionManager");
}

bool VZBlueMissionManager::init()
{
    return true;
}

template <typename Message>
void VZBlueMissionManager::observe(const char* name, void (VZBlueMissionManager::*handler)(Message*))
{
    engine::NotificationCenter::getInstance()->addObserver(
        this,
        [this, name, handler](engine::Ref* object) {
            // The notification carries an untyped object, so each handler is called only with the
            // message type it declares. A null or foreign object is logged instead, which lets the
            // handlers use their argument without a null check.
            if (auto* message = dynamic_cast<Message*>(object)) {
                (this->*handler)(message);
            } else {
                Log::sharedLog()->logError("VZBlueMissionManager: %s without its message ignored", name);
            }
        },
        name, nullptr);
}

void VZBlueMissionManager::tick(float dt)
{
    nodeTick(dt);
    clearRemoveItem();
    getDicCurrentSounds()->removeAllObjects();
    // Only side 0 roles enter this array, so an empty one during the fight means no hero is left.
    // The fighting check keeps the time before the battle, when no hero has been announced yet,
    // from counting as a defeat.
    if (getArrayRoles()->count() == 0 && getISFighting()) {
        if (VZRole* hero = getHero()) {
            setCamera(hero->getPosition());
        }
        missionFailed();
    }
}

bool VZBlueMissionManager::reactToHit(VZRole* target, VZRole* source, VZHit* hit, const engine::Rect& attackRect)
{
    return target->runBlueToothBeAttackAction(source, hit, attackRect, target->getPosition());
}

VZMonsterData* VZBlueMissionManager::recordFor(const std::string& roleId, int roleType)
{
    engine::Dictionary* cache = DataCacheManager::shareManager()->getDicMonsterDataCache();
    if (auto* record = dynamic_cast<VZMonsterData*>(cache->objectForKey(roleId))) {
        return record;
    }
    // The host's hero of a battle started from its own mission screen: the client never learnt
    // which one it is, so it loads the record when the host announces it.
    if (roleType != 0 || !RoleInfoData::isCatalogueHero(roleId)) {
        Log::sharedLog()->logError("VZBlueMissionManager::addMonster(%s): no loaded record and no hero of the "
                                   "catalogue; the role is not shown", roleId.c_str());
        return nullptr;
    }
    // The record enters the cache only once it is filled and its resources are loaded, so the next
    // announcement of the same hero finds it ready and skips the loading.
    VZMonsterData* record = VZMonsterData::create();
    record->initWith(roleId);
    record->loadResDataNow();
    cache->setObject(record, roleId);
    return record;
}

// The unnamed third argument, the announced life, is not used: the role's values come from its
// record with the mission's modulus and level, or 1.0 and 0 without a mission. Null means that
// nothing was added, because the map or the record was not there.
VZRole* VZBlueMissionManager::addMonster(const std::string& roleId, int uniqueNumber, int, const engine::Point& position,
                                         int roleType, bool appear)
{
    VZMapScene* main = getMap() ? getMap()->getMainScene() : nullptr;
    if (!main) {
        Log::sharedLog()->logError("VZBlueMissionManager::addMonster(%s): no map yet; the role is not shown",
                                   roleId.c_str());
        return nullptr;
    }
    VZMonsterData* record = recordFor(roleId, roleType);
    if (!record) {
        return nullptr;
    }
    const VZMissionData* mission = getMissionData();
    VZRole* role = VZRole::create();
    role->setUniqID(uniqueNumber);
    role->setISShowLifeBar(true);
    role->setMapScene(main);
    role->setZOrder(kEnemyZ);
    role->setRoleBaseScale(record->getRoleScale());
    role->setMonsterData(record);
    role->initWithRoleID(record->getResID());
    role->setMissionModulus(mission ? mission->getAttrPer() : 1.0f);
    role->initWith(record->getID(), record->getAttribute(), mission ? static_cast<int>(mission->getAttrLV()) : 0);
    role->setPosition(position);
    role->setZOrder(kEnemyZ);
    role->setRoleType(roleType);
    main->addRole(role, record->getResID());
    role->setPartnerNode(main, floorHeight());
    // Enemies go into one array, heroes into two: the partners, and the roles whose count tick
    // watches for defeat. The hero marker is 1 for the host's hero and 2 for the client's.
    if (roleType == 1) {
        getArrayEnemy()->addObject(role);
        role->setRoleSubType(100);
    } else if (roleType == 0) {
        role->addBluetoothSpr(uniqueNumber == kHostHero ? 1 : 2);
        getArrayPartner()->addObject(role);
        getArrayRoles()->addObject(role);
    }
    if (appear) {
        role->runAppearAction();
    }
    return role;
}

VZRole* VZBlueMissionManager::mirroredRole(int uniqueNumber) const
{
    // The cast selects the dictionary's integer key; storing and removing use the same cast.
    // Returns null for a number never announced or already removed, and the callers take that as
    // nothing to do.
    return dynamic_cast<VZRole*>(m_dicRoles->objectForKey(static_cast<intptr_t>(uniqueNumber)));
}

const MissionRoster& VZBlueMissionManager::roster()
{
    // The roster is built on first use and kept while the mission pointer stays the same. The
    // reference it returns is valid only until a call that finds another mission, which rebuilds
    // it.
    if (!m_roster || m_rosterMission != getMissionData()) {
        m_rosterMission = getMissionData();
        m_roster.reset(new MissionRoster(m_rosterMission));
    }
    return *m_roster;
}

bool VZBlueMissionManager::mayPlace(const AddMonsterData* data)
{
    const int number = data->getUniqueNumber();
    const std::string& id = data->getRoleId();
    bool placed = false;
    if (data->getRoleType() == kHeroSide) {
        placed = (number == kHostHero || number == kClientHero) && RoleInfoData::isCatalogueHero(id);
    } else if (data->getRoleType() == kEnemySide) {
        // Looked up with find, so a refused id leaves no entry behind. If the roster places 3 of
        // an id and 3 have been announced, 3 < 3 fails and a fourth is refused, even under a
        // number within the total.
        const auto announced = m_announced.find(id);
        const int before = announced == m_announced.end() ? 0 : announced->second;
        placed = number >= 1 && number <= roster().total() && before < roster().placed(id);
    }
    if (!placed) {
        Log::sharedLog()->logError("VZBlueMissionManager: the host's role %s (number %d, side %d) is not one this "
                                   "mission places; refused", id.c_str(), number, data->getRoleType());
    }
    return placed;
}

void VZBlueMissionManager::removeMirrored(int uniqueNumber)
{
    VZRole* role = mirroredRole(uniqueNumber);
    if (!role) {
        return;
    }
    role->removeNodeInMaps();
    // A role that is not among the enemies counts as a partner, which covers both heroes. It is
    // queued for removal rather than taken out of the array here, and the check keeps it from
    // being queued twice.
    engine::Array* queue = getArrayEnemy()->containsObject(role) ? getArrayEnemyRemove() : getArrayPartnerRemove();
    if (!queue->containsObject(role)) {
        queue->addObject(role);
    }
    // Dropped from the dictionary last, so the queue already holds the role when the dictionary
    // lets go of it.
    m_dicRoles->removeObjectForKey(static_cast<intptr_t>(uniqueNumber));
}

void VZBlueMissionManager::blueAddRole(AddMonsterData* data)
{
    if (!mayPlace(data)) {
        return;
    }
    // The new role is built before an older one with the same number is removed, so a failed
    // creation leaves the older one in place and still reachable.
    VZRole* role = addMonster(data->getRoleId(), data->getUniqueNumber(), data->getLife(),
                              engine::Point(data->getX(), data->getY()), data->getRoleType(), data->getAppear());
    if (!role) {
        return;
    }
    if (data->getRoleType() == kEnemySide) {
        // Counted only after the role exists, so an announcement that could not be shown does not
        // use up one of the places the roster allows for this id.
        ++m_announced[data->getRoleId()];
    }
    removeMirrored(data->getUniqueNumber());
    m_dicRoles->setObject(role, static_cast<intptr_t>(data->getUniqueNumber()));
    if (data->getUniqueNumber() == kClientHero) {
        // The hero must be set before the controls refresh their skills. The controls may not
        // exist yet, and then the refresh is skipped.
        setHero(role);
        if (FightControlLayer* controls = hud()) {
            controls->updateSkillInfo();
        }
    }
}

void VZBlueMissionManager::blueChangeRoleStatus(MonsterStatus* status)
{
    VZRole* role = mirroredRole(status->getUniqueNumber());
    if (!role) {
        return;
    }
    // The death branch takes the role out of the dictionary, which may hold its last reference,
    // while the lines after the branches still use it. This retain keeps it alive until the
    // release at the end.
    role->retain();
    const std::string& action = status->getActionName();
    const int number = status->getStatus();
    if (number == kStatusHurt) {
        // The second name of the message depends on the status: here it is the animation for both
        // the fly and the fall reaction, under a skill it goes to setSkillCD. Either way it is set
        // before the action starts.
        role->setBeAttackAction("fly", status->getHitActionName());
        role->setBeAttackAction("fall", status->getHitActionName());
        role->playNewActionAndStatus(action, number, nullptr, status->getLoop());
    } else if (number == kStatusSkill) {
        role->setSkillCD(action, status->getHitActionName());
        role->playNewActionAndStatus(action, number, nullptr, status->getLoop());
    } else if (number == kAnimationStatusDead) {
        role->playNewActionAndStatus(action, number, engine::CallFunc::create([role] { role->onDieEnd(); }),
                                     status->getLoop());
        role->dieBoom();
        // From here on the number is unknown, so late position, life or status messages for the
        // dead role are ignored.
        m_dicRoles->removeObjectForKey(static_cast<intptr_t>(status->getUniqueNumber()));
    } else {
        role->playNewActionAndStatus(action, number, nullptr, status->getLoop());
    }
    // Applied after the action has started in every branch, so the host's position, facing and
    // offset are the last values written.
    role->setPosition(engine::Point(status->getX(), status->getY()));
    role->setRoleFilpX(status->getFlipped(), true);
    role->setMoveCommobX(status->getMoveOffsetX());
    role->release();
}

void VZBlueMissionManager::blueChangeRolePos(MonsterPosData* position)
{
    VZRole* role = mirroredRole(position->getUniqueNumber());
    if (!role) {
        return;
    }
    const int leadX = static_cast<int>(position->getX() - role->getPositionX());
    const int leadY = static_cast<int>(position->getY() - role->getPositionY());
    if (leadX > 3 || leadY > 3) {
        role->setPosition(engine::Point(position->getX(), position->getY()));
    }
    role->setSpeedMoveX(position->getSpeedX());
    role->setSpeedMoveY(position->getSpeedY());
    role->setMoveCommobX(position->getMoveOffsetX());
    // The host application keeps the link's time stamps.
    InterfaceManager::initString(ConvertToString(getCurrentTime()));
}

void VZBlueMissionManager::blueChangeRoleFlipX(MonsterFlipX* facing)
{
    if (VZRole* role = mirroredRole(facing->getUniqueNumber())) {
        role->setRoleFilpX(facing->getFlipped(), true);
    }
}

void VZBlueMissionManager::blueLockWidth(engine::Ref* width)
{
    // This handler takes the base type, so the type check in observe lets any object through and
    // the check for a float has to be made here. A width that comes before the map exists is
    // dropped.
    auto* value = dynamic_cast<engine::Float*>(width);
    if (value && getMap()) {
        getMap()->setLockWidth(value->getValue());
    }
}

void VZBlueMissionManager::blueChangeGameEffect(GameEffect* effect)
{
    // Only 1 is a win; every other value takes the failure path and leaves m_hostWon as it is, so
    // loot sent after a failure is refused.
    if (effect->getEffect() == 1) {
        if (VZRole* hero = getHero()) {
            setCamera(hero->getPosition());
        }
        onWinEffect();
        // The battle has ended in the host's win: its loot may follow.
        m_hostWon = true;
    } else {
        onFailedEffect();
    }
}

void VZBlueMissionManager::blueChangeRoleLife(RoleLife* life)
{
    if (VZRole* role = mirroredRole(life->getUniqueNumber())) {
        role->hurtValueAction(life->getHurtValue(), life->getCrit(), life->getDamage());
        // The life is the host's absolute value, not a subtraction of the hurt value, so a life
        // message missed earlier leaves no lasting difference.
        role->setLifeAndBar(life->getLife());
    }
}

void VZBlueMissionManager::blueRoleAIMove(RoleAIMoveTo* move)
{
    if (VZRole* role = mirroredRole(move->getUniqueNumber())) {
        role->moveToPosXAndDuration(move->getX(), move->getDuration());
    }
}

engine::Array* VZBlueMissionManager::grantLoot(const GameDrop* drop)
{
    // Ids and counts are paired by position: "12:150" with "5:2" adds 5 to balance 12 and puts 2
    // of item 150 into the backpack, if the roster allows both. An id without a count is skipped,
    // and without a save nothing is granted and the list stays empty.
    const std::vector<std::string> ids = split(drop->getItemIds(), ":");
    const std::vector<std::string> counts = split(drop->getCounts(), ":");
    UserData* save = DataManager::shareDataManager()->getUserData();
    engine::Array* listed = engine::Array::create();
    std::map<int, long long> granted;
    for (size_t i = 0; i < ids.size() && save; ++i) {
        const int itemId = isDigitText(ids[i]) ? std::atoi(ids[i].c_str()) : -1;
        const int count = i < counts.size() ? dropCount(counts[i]) : -1;
        ItemData* record = itemId > 0 ? DataCacheManager::shareManager()->getItemDataByID(itemId) : nullptr;
        // The limit holds for the whole message, not for one entry: with a limit of 5, "7:7" and
        // "3:3" grant 3 the first time, then 3 + 3 = 6 is over and the second entry is skipped.
        // The sum is a long long, so large counts cannot wrap below the limit.
        if (!record || count < 0 || granted[itemId] + count > roster().dropLimit(itemId)) {
            Log::sharedLog()->logError("VZBlueMissionManager: the host's drop \"%s\" of \"%s\" is not one this "
                                       "battle can drop; skipped", ids[i].c_str(), i < counts.size() ? counts[i].c_str() : "");
            continue;
        }
        granted[itemId] += count;
        BackPackItemData* entry = BackPackItemData::create();
        entry->setItemID(itemId);
        entry->setItemNum(count);
        listed->addObject(entry);
        if (itemId > kLastCurrency) {
            // The backpack gets its own item filled from the record, so the count is not written
            // into the record that the cache manager returned.
            ItemData* item = ItemData::create();
            item->initWith(record);
            item->setItemNum(count);
            save->getBackPackData()->addItemData(item);
        } else {
            // The sum is made in 64 bits, so a balance near the int limit does not overflow.
            save->setVirNumber(itemId, static_cast<int64_t>(save->getVirNumber(itemId)) + count, true);
        }
    }
    return listed;
}

void VZBlueMissionManager::blueGameDrop(GameDrop* drop)
{
    if (!m_hostWon || m_lootTaken) {
        Log::sharedLog()->logError("VZBlueMissionManager: the host's loot %s; refused",
                                   m_lootTaken ? "came a second time" : "came before its win");
        return;
    }
    // Set before anything is granted, so one message uses up the loot of this battle even if all
    // its entries are skipped.
    m_lootTaken = true;
    engine::Array* listed = grantLoot(drop);
    // The loot is already in the save here, so a win screen that does not open costs the player
    // only the display. The list holds just the granted entries, not what the host claimed.
    if (auto* win = screenOf<VZWinView>(UIManager::shareManager()->showUIById(kUiWin, listed))) {
        win->getPresenter()->initBluetoothData(listed);
    }
}
