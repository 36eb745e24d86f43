/*
 * Keeps the state of a running battle and advances it by one step per tick. Fighters, shots,
 * obstacles and drops live in retained lists; a tick moves them, lets the map follow, hands out
 * touched drops and then empties the removal queues, so figures leave the lists at one fixed
 * point. Attacks come in through hit, which picks targets by side and shape and passes each to the
 * target's own reaction. Other methods answer who is nearest, farthest or weakest and change the
 * steered hero. Drops are summed during the fight and settled by collectDropItems, and exitMission
 * must run before the manager is let go.
 */
#include "game/battle/VZMissionManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Scheduler.h"
#include "game/battle/AnimationStatus.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/HitGeometry.h"
#include "game/battle/VZDropSprite.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZRemoteAttackSprite.h"
#include "game/battle/VZRole.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/SaveJournal.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/data/battle/VZRemoteAttackData.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

const int kHudUi = 0;
const int kArenaType = 7;
const int kCoinId = 1;
const int kEndlessType = 5;
const int kSeasonType = 6;
// Compared with the sum of dt in tick, so it is in the same unit as dt.
const float kComboWindow = 2.0f;
const char* const kAttackCountEvent = "EVENT_UPDATE_ATTACK_COUNT";

// create hands back an object that nobody holds yet; the retain keeps it for the manager's
// lifetime and is balanced by the release in the destructor.
engine::Array* newArray()
{
    engine::Array* array = engine::Array::create();
    array->retain();
    return array;
}

engine::Dictionary* newDictionary()
{
    engine::Dictionary* dictionary = engine::Dictionary::create();
    dictionary->retain();
    return dictionary;
}

// A snapshot to walk while the walk may change the list.
engine::Array* copyOf(engine::Array* list)
{
    return engine::Array::createWithArray(list);
}

// A rectangle of a node's parent space in world coordinates.
engine::Rect worldRect(const engine::Node* node, const engine::Rect& rect)
{
    // Only the origin is converted; the size is carried over as it is. A node without a parent is
    // taken to be in world coordinates already.
    const engine::Node* parent = node->getParent();
    return engine::Rect(parent ? parent->convertToWorldSpace(rect.origin) : rect.origin, rect.size);
}

} // namespace

VZMissionManager* VZMissionManager::create()
{
    return engine::createWithInit<VZMissionManager>();
}

VZMissionManager::VZMissionManager()
    : m_arrayRoles(newArray()), m_arrayPartner(newArray()), m_arrayEnemy(newArray()), m_arrayRemote(newArray()),
      m_arrayObstacles(newArray()), m_arrayDropItems(newArray()), m_arrayPartnerRemove(newArray()),
      m_arrayEnemyRemove(newArray()), m_arrayRemoteRemove(newArray()), m_arrayObstaclesRemove(newArray()),
      m_dicCurrentSounds(newDictionary()), m_dicDropItems(newDictionary())
{
    VZLeakUtils::share()->addClass("VZMissionManager");
}

// The setters drop the references to the mission and both heroes; the loop then gives back the one
// reference the constructor took on each container.
VZMissionManager::~VZMissionManager()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    setMissionData(nullptr);
    setHero(nullptr);
    setBluetoothHero(nullptr);
    for (engine::Ref* owned : std::initializer_list<engine::Ref*>{m_arrayRoles, m_arrayPartner, m_arrayEnemy,
             m_arrayRemote, m_arrayObstacles, m_arrayDropItems, m_arrayPartnerRemove, m_arrayEnemyRemove,
             m_arrayRemoteRemove, m_arrayObstaclesRemove, m_dicCurrentSounds, m_dicDropItems}) {
        owned->release();
    }
    VZLeakUtils::share()->removeClass("VZMissionManager");
}

bool VZMissionManager::init()
{
    m_waveNumber = 0;
    return true;
}

void VZMissionManager::setMissionData(VZMissionData* mission)
{
    engine::assignRetained(m_missionData, mission);
}

void VZMissionManager::setHero(VZRole* hero)
{
    engine::assignRetained(m_hero, hero);
}

void VZMissionManager::setBluetoothHero(VZRole* hero)
{
    engine::assignRetained(m_bluetoothHero, hero);
}

int VZMissionManager::currentMissionType() const
{
    return DataManager::shareDataManager()->getCurrentMissionType();
}

// With no map loaded the floor counts as 0, so callers need no check of their own.
float VZMissionManager::floorHeight() const
{
    return m_map ? m_map->getFloodHeight() : 0;
}

// The result can be null when the HUD is not open, so switchHero tests it before use.
FightControlLayer* VZMissionManager::hud()
{
    return screenOf<FightControlLayer>(UIManager::shareManager()->getUIObject(kHudUi));
}

// Triggers come first, then movement, then pick-ups with the positions just reached. Removal
// follows once those walks are over, and the fail check comes last, so it sees the lists already
// cleaned.
void VZMissionManager::tick(float dt)
{
    judageTrigger();
    nodeTick(dt);
    judageTouchDropItems(dt);
    clearRemoveItem();
    // Entries last no longer than the tick they were made in.
    m_dicCurrentSounds->removeAllObjects();
    m_attackTime += dt;
    // With a dt of 0.5 and no reset elsewhere, the fourth tick reaches 2.0, sets the count to 0
    // and posts the event. This also happens when the count is already 0.
    if (m_attackTime >= kComboWindow) {
        m_attackTime = 0;
        m_attackCount = 0;
        engine::NotificationCenter::getInstance()->postNotification(kAttackCountEvent);
    }
    // An empty role list does not count as a failed mission in an arena.
    if (currentMissionType() == kArenaType) {
        return;
    }
    // m_isFighting has to be set as well, so an empty list outside the fight is no defeat.
    // VZMission::reLife sets it again.
    if (m_arrayRoles->count() == 0 && m_isFighting) {
        if (VZRole* farthest = getFarestHero()) {
            setCamera(farthest->getPosition());
        }
        missionFailed();
    }
}

void VZMissionManager::nodeTick(float dt)
{
    for (engine::Array* list : {m_arrayRoles, m_arrayEnemy, m_arrayObstacles, m_arrayRemote}) {
        // Each list is copied when its turn comes, because a figure's tick may change it. A shot
        // that a hero adds is thus ticked in the same frame, as the remote list is walked last.
        for (engine::Ref* object : *copyOf(list)) {
            static_cast<VZRoleBase*>(object)->tick(dt);
        }
    }
    // With no steered hero the view follows the partner farthest to the right, or stays put if
    // there is none.
    VZRole* followed = m_hero ? m_hero : getFarestHero();
    // A camera x of 0 means that no fixed spot is set; any other value keeps the map from
    // following the hero.
    if (m_map && m_camera.x == 0 && followed) {
        m_map->setCamer(followed->getPosition(), std::fabs(followed->getSpeedX()));
    }
    if (m_map) {
        m_map->tick(dt);
    }
}

// Works in two passes: the first finds touched drops and credits the hero, the second removes
// them. Removing at once would change the list while it is being walked.
void VZMissionManager::judageTouchDropItems(float dt)
{
    if (m_arrayDropItems->count() == 0) {
        return;
    }
    const int missionType = currentMissionType();
    std::vector<VZDropSprite*> taken;
    for (engine::Ref* object : *m_arrayPartner) {
        VZRole* hero = static_cast<VZRole*>(object);
        const engine::Rect body = hero->toWorld(hero->getRCBeingAttack(true));
        for (engine::Ref* item : *m_arrayDropItems) {
            VZDropSprite* drop = static_cast<VZDropSprite*>(item);
            const engine::Size size = drop->getContentSize();
            // The box is centred on the drop: at (100, 50) with a size of 40 by 20 it starts at
            // (80, 40).
            const engine::Rect box(drop->getPositionX() - size.width * 0.5f, drop->getPositionY() - size.height * 0.5f,
                size.width, size.height);
            // The search keeps a drop from going to two heroes in one tick. canPickUp stands last,
            // so it is asked only for drops that a hero overlaps.
            if (std::find(taken.begin(), taken.end(), drop) == taken.end() &&
                worldRect(drop, box).intersectsRect(body) && drop->canPickUp(dt, missionType)) {
                hero->createItemAction(drop->getItemData());
                taken.push_back(drop);
            }
        }
    }
    for (VZDropSprite* drop : taken) {
        // The list and the parent may hold the last references, so an extra one keeps the drop
        // alive until removeSelf is done.
        drop->retain();
        m_arrayDropItems->removeObject(drop);
        drop->removeSelf();
        drop->release();
    }
}

void VZMissionManager::clearRemoveItem()
{
    // Each removal queue is paired with the lists its figures belong to; a fallen partner has to
    // leave both the roles and the partners.
    const std::pair<engine::Array*, std::vector<engine::Array*>> queues[] = {
        {m_arrayPartnerRemove, {m_arrayRoles, m_arrayPartner}}, {m_arrayEnemyRemove, {m_arrayEnemy}},
        {m_arrayObstaclesRemove, {m_arrayObstacles}}, {m_arrayRemoteRemove, {m_arrayRemote}}};
    bool enemiesLeft = false;
    for (const auto& queue : queues) {
        // Becomes true when an enemy or obstacle is taken out in this tick, not when some remain.
        // It is read before the queue is emptied below.
        enemiesLeft = enemiesLeft ||
            ((queue.first == m_arrayEnemyRemove || queue.first == m_arrayObstaclesRemove) && queue.first->count() > 0);
        for (engine::Ref* object : *queue.first) {
            static_cast<engine::Node*>(object)->removeFromParentAndCleanup(true);
            for (engine::Array* list : queue.second) {
                list->removeObject(object);
            }
        }
        // Emptied only after the loop, which is still walking this queue.
        queue.first->removeAllObjects();
    }
    // Asked once, after all the queues are done, so the next group is judged on lists without the
    // removed figures.
    if (enemiesLeft) {
        judageNextGourp();
    }
}

// Finds the targets an attack reaches and makes them react. The returned array holds every match,
// including those left without a reaction. handled is only ever turned on, so the caller sets its
// starting value; excluded names roles to leave out and may be null.
engine::Array* VZMissionManager::hit(VZRoleBase* attacker, VZHit* hitData, bool& handled, engine::Array* excluded)
{
    engine::Array* result = engine::Array::create();
    VZRemoteAttackSprite* projectile = dynamic_cast<VZRemoteAttackSprite*>(attacker);
    // For a projectile the role that fired it counts as the source, so distances and reactions
    // refer to that role.
    VZRole* source = projectile ? projectile->getRole() : dynamic_cast<VZRole*>(attacker);
    if (!attacker || !hitData || !source) {
        return result;
    }
    const engine::Rect attackRect = attacker->toWorld(attacker->getRCAttack(true));
    // A projectile aimed at its own shooter skips the side and shape tests, reaches nobody else
    // and leaves handled untouched.
    if (projectile && projectile->getHitRole() == source) {
        if (!(excluded && excluded->containsObject(source))) {
            result->addObject(source);
            reactToHit(source, source, hitData, attackRect);
        }
        return result;
    }
    const VZRemoteAttackData* record = projectile ? projectile->getRemoteAttackData() : nullptr;
    // Stays null when the record does not limit the shot or there is no hit role, and then every
    // candidate on the side is open.
    const VZRole* restricted = record && record->getISOnlyAttackObject() ? projectile->getHitRole() : nullptr;
    std::vector<VZRole*> kept;
    // Type 1 attackers strike the partners; all others strike both enemies and obstacles.
    for (engine::Array* list : attacker->getRoleType() == 1 ? std::vector<engine::Array*>{m_arrayPartner}
                                                            : std::vector<engine::Array*>{m_arrayEnemy, m_arrayObstacles}) {
        for (engine::Ref* object : *list) {
            VZRole* candidate = dynamic_cast<VZRole*>(object);
            if (candidate && !(excluded && excluded->containsObject(candidate)) &&
                (!restricted || candidate == restricted) && isAttack(attacker, candidate) &&
                candidate->getAnimationStatus() != kAnimationStatusDead) {
                kept.push_back(candidate);
            }
        }
    }
    const float from = source->getPositionX();
    // Sorts by horizontal distance from the source. Writing pass + 1 on the left avoids size() -
    // 1, which would wrap to a huge number for an empty list.
    for (size_t pass = 0; pass + 1 < kept.size(); ++pass) {
        for (size_t i = 0; i + 1 < kept.size() - pass; ++i) {
            if (std::fabs(kept[i]->getPositionX() - from) < std::fabs(kept[i + 1]->getPositionX() - from)) {
                std::swap(kept[i], kept[i + 1]);
            }
        }
    }
    for (VZRole* role : kept) {
        result->addObject(role);
    }
    for (VZRole* role : kept) {
        // A role still appearing takes no hit and does not use up a shot that stops at one target.
        if (role->getAnimationStatus() == kAnimationStatusAppear) {
            continue;
        }
        const bool reacted = reactToHit(role, source, hitData, attackRect);
        // Read after the reaction, which may have changed it. A role with life below 1 that did
        // not react, and is in none of these states, is made to die here, as nothing else in this
        // loop would do it.
        const int status = role->getAnimationStatus();
        if (!reacted && role->getLife() < 1 && status != kAnimationStatusBeingAttack &&
            status != kAnimationStatusHitFly && status != kAnimationStatusDead) {
            role->die(0);
        }
        handled = handled || reacted;
        // A shot that does not penetrate ends with the first role it was applied to. Attacks
        // without a record go on through the whole list.
        if (record && !record->getISPenetration()) {
            break;
        }
    }
    return result;
}

bool VZMissionManager::reactToHit(VZRole* target, VZRole* source, VZHit* hit, const engine::Rect& attackRect)
{
    return target->runBeAttackAction(source, hit, attackRect, target->getPosition());
}

bool VZMissionManager::isAttack(const VZRoleBase* shapeOwner, const VZRoleBase* target)
{
    // PolygonClip needs a place for the overlap, but only its yes or no answer is used.
    std::vector<engine::Point> clipped;
    return PolygonClip(shapeOwner->getRCAttackPoint(), target->getRCBeAttackPoint(), clipped);
}

// Farthest means the greatest x, whichever way anyone faces. Equal positions keep the earlier
// partner, and an empty list gives null, which tick and nodeTick check for.
VZRole* VZMissionManager::getFarestHero() const
{
    VZRole* farthest = nullptr;
    for (engine::Ref* object : *m_arrayPartner) {
        VZRole* hero = static_cast<VZRole*>(object);
        if (!farthest || hero->getPositionX() > farthest->getPositionX()) {
            farthest = hero;
        }
    }
    return farthest;
}

// Builds a new array on each call, so changes to it do not touch the battle's lists. The enemy
// side includes the obstacles.
engine::Array* VZMissionManager::rolesByType(bool enemySide) const
{
    engine::Array* roles = engine::Array::create();
    if (enemySide) {
        roles->addObjectsFromArray(m_arrayEnemy);
        roles->addObjectsFromArray(m_arrayObstacles);
    } else {
        roles->addObjectsFromArray(m_arrayPartner);
    }
    return roles;
}

VZRole* VZMissionManager::nearestRole(const VZRole* role, bool enemySide, bool aheadOnly) const
{
    VZRole* nearest = nullptr;
    float best = 1000000;
    for (engine::Ref* object : *rolesByType(enemySide)) {
        VZRole* candidate = static_cast<VZRole*>(object);
        const float dx = candidate->getPositionX() - role->getPositionX();
        // For a role at x 200 facing left, a candidate at 260 gives dx 60 and is behind; at 150 it
        // gives -50 and is ahead. A dx of 0 is never behind.
        const bool behind = role->isFacingLeft() ? dx > 0 : dx < 0;
        if (candidate == role || candidate->getLife() < 1 || (aheadOnly && behind)) {
            continue;
        }
        // Only the horizontal distance counts, and on a tie the earlier candidate stays. If nobody
        // passes the tests the result is null.
        if (std::fabs(dx) < best) {
            best = std::fabs(dx);
            nearest = candidate;
        }
    }
    return nearest;
}

VZRole* VZMissionManager::randomRole(bool enemySide) const
{
    engine::Array* roles = rolesByType(enemySide);
    // The count is tested first, since a remainder by zero is undefined; an empty side gives null.
    return roles->count() ? static_cast<VZRole*>(roles->objectAtIndex(lrand48() % roles->count())) : nullptr;
}

VZRole* VZMissionManager::lifeLeastRole(int side) const
{
    // Side 0 means the partners and 101 the obstacles, the sub type that addObstacles gives them;
    // any other value means the enemies.
    const engine::Array* roles = side == 0 ? m_arrayPartner : (side == 101 ? m_arrayObstacles : m_arrayEnemy);
    VZRole* least = nullptr;
    for (engine::Ref* object : *roles) {
        VZRole* role = static_cast<VZRole*>(object);
        if (!least || role->getLife() < least->getLife()) {
            least = role;
        }
    }
    return least;
}

void VZMissionManager::switchHero()
{
    Log::sharedLog()->logInfo(3, "VZMissionManager::switchHero()");
    if (m_arrayPartner->count() == 0) {
        Log::sharedLog()->logInfo(3, "VZMissionManager::switchHero(),m_pArrayPartner count %d(empty?).",
            m_arrayPartner->count());
        return;
    }
    // Without a steered hero the index is -1, so the next one is at 0. With three partners and
    // index 2, 3 % 3 also gives 0, back to the first.
    const int index = m_hero ? static_cast<int>(m_arrayPartner->indexOfObject(m_hero)) : -1;
    VZRole* next = static_cast<VZRole*>(m_arrayPartner->objectAtIndex((index + 1) % m_arrayPartner->count()));
    // The old hero's AI starts before the new one's stops. With a single partner both are the same
    // role, and this order leaves it under the player's control.
    if (m_hero) {
        m_hero->startAI();
    }
    next->stopAI();
    Log::sharedLog()->logInfo(3, "VZMissionManager::setHero(%s)",
        next->getMonsterData() ? next->getMonsterData()->getID().c_str() : "");
    setHero(next);
    if (FightControlLayer* controls = hud()) {
        controls->updateSkillInfo();
    }
}

// Heroes are reached through the role list, so the partners are not walked again. The rate is cut
// to a whole number, 12.7 becoming 12, and the lists are walked directly, so changeFps must not
// alter them.
void VZMissionManager::runWorldFpsChange(float fps, float seconds)
{
    for (engine::Array* list : {m_arrayRoles, m_arrayEnemy, m_arrayObstacles, m_arrayRemote}) {
        for (engine::Ref* object : *list) {
            static_cast<VZRoleBase*>(object)->changeFps(static_cast<int>(fps), seconds, true);
        }
    }
}

void VZMissionManager::addDropItem(ItemData* item)
{
    if (!item) {
        return;
    }
    // There is one running sum per item id: if 5 are noted and 3 more come in, the entry becomes
    // 8.
    BackPackItemData* sum = dynamic_cast<BackPackItemData*>(m_dicDropItems->objectForKey(static_cast<intptr_t>(item->getID())));
    if (!sum) {
        sum = BackPackItemData::create();
        sum->setItemID(item->getID());
        m_dicDropItems->setObject(sum, static_cast<intptr_t>(item->getID()));
    }
    sum->setItemNum(sum->getItemNum() + item->getItemNum());
}

// Settles two separate stores: drops still lying on the map go to the backpack, and the coin sum
// from m_dicDropItems goes to the save. Both are emptied afterwards, so a second call adds nothing
// more.
void VZMissionManager::collectDropItems()
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    // The chests of a won tower floor stand for the chest list, which the settlement adds to the
    // run's bag itself.
    const int type = m_missionData ? m_missionData->getType() : 0;
    const bool tower = type == kEndlessType || type == kSeasonType;
    for (engine::Ref* object : *copyOf(m_arrayDropItems)) {
        VZDropSprite* drop = static_cast<VZDropSprite*>(object);
        ItemData* item = drop->getItemData();
        if (item && save->getBackPackData() && !(tower && ModesHooks::shared().isSeasonChest(item->getID()))) {
            save->getBackPackData()->addItemData(item);
        }
        // Runs for every drop, including those not added to the backpack, so none stays on the
        // map.
        drop->removeFromParentAndCleanup(true);
    }
    m_arrayDropItems->removeAllObjects();
    if (const BackPackItemData* coins =
            dynamic_cast<BackPackItemData*>(m_dicDropItems->objectForKey(static_cast<intptr_t>(kCoinId)))) {
        save->addVirNumber(kCoinId, coins->getItemNum(), true);
    }
    m_dicDropItems->removeAllObjects();
}

// VZMission::setMissionManager calls this before it lets the manager go. It stops timers and
// notifications from reaching the manager afterwards, and ends the hold on save flushes that the
// start methods and reLife began.
void VZMissionManager::exitMission()
{
    unscheduleAll();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    SaveJournal::releaseFlushes();
}

void VZMissionManager::unscheduleAll()
{
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}
