#include "game/battle/VZMissionManager.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/battle/AnimationStatus.h"
#include "game/battle/HitGeometry.h"
#include "game/battle/VZMap.h"
#include "game/battle/VZRemoteAttackSprite.h"
#include "game/battle/VZRole.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BackPackItemData.h"
#include "game/data/ItemData.h"
#include "game/data/VZMissionData.h"
#include "game/data/VZMonsterData.h"
#include "game/data/VZRemoteAttackData.h"

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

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

} // namespace

VZMissionManager::VZMissionManager()
    : m_arrayRoles(newArray()), m_arrayPartner(newArray()), m_arrayEnemy(newArray()), m_arrayRemote(newArray()),
      m_arrayObstacles(newArray()), m_arrayDropItems(newArray()), m_arrayPartnerRemove(newArray()),
      m_arrayEnemyRemove(newArray()), m_arrayRemoteRemove(newArray()), m_arrayObstaclesRemove(newArray()),
      m_dicCurrentSounds(newDictionary()), m_dicDropItems(newDictionary())
{
    VZLeakUtils::share()->addClass("VZMissionManager");
}

VZMissionManager::~VZMissionManager()
{
    setMissionData(nullptr);
    setHero(nullptr);
    for (engine::Ref* owned : std::initializer_list<engine::Ref*>{m_arrayRoles, m_arrayPartner, m_arrayEnemy,
             m_arrayRemote, m_arrayObstacles, m_arrayDropItems, m_arrayPartnerRemove, m_arrayEnemyRemove,
             m_arrayRemoteRemove, m_arrayObstaclesRemove, m_dicCurrentSounds, m_dicDropItems}) {
        owned->release();
    }
    VZLeakUtils::share()->removeClass("VZMissionManager");
}

void VZMissionManager::setMissionData(VZMissionData* mission)
{
    engine::assignRetained(m_missionData, mission);
}

void VZMissionManager::setHero(VZRole* hero)
{
    engine::assignRetained(m_hero, hero);
}

void VZMissionManager::addDropItem(ItemData* item)
{
    if (!item) {
        return;
    }
    BackPackItemData* sum = dynamic_cast<BackPackItemData*>(m_dicDropItems->objectForKey(static_cast<intptr_t>(item->getID())));
    if (!sum) {
        sum = BackPackItemData::create();
        sum->setItemID(item->getID());
        m_dicDropItems->setObject(sum, static_cast<intptr_t>(item->getID()));
    }
    sum->setItemNum(sum->getItemNum() + item->getItemNum());
}

void VZMissionManager::step(float dt)
{
    ++m_stepCount;
    for (engine::Array* list : {m_arrayRoles, m_arrayEnemy, m_arrayObstacles, m_arrayRemote}) {
        engine::Array* ticked = engine::Array::createWithArray(list);
        for (engine::Ref* object : *ticked) {
            static_cast<VZRoleBase*>(object)->tick(dt);
        }
    }
    VZRole* followed = m_hero ? m_hero : getFarestHero();
    if (m_map && m_camera.x == 0 && followed) {
        m_map->setCamer(followed->getPosition(), std::fabs(followed->getSpeedX()));
    }
    if (m_map) {
        m_map->tick(dt);
    }
    clearRemoveItem();
    m_dicCurrentSounds->removeAllObjects();
}

void VZMissionManager::clearRemoveItem()
{
    const std::pair<engine::Array*, std::vector<engine::Array*>> queues[] = {
        {m_arrayPartnerRemove, {m_arrayRoles, m_arrayPartner}}, {m_arrayEnemyRemove, {m_arrayEnemy}},
        {m_arrayObstaclesRemove, {m_arrayObstacles}}, {m_arrayRemoteRemove, {m_arrayRemote}}};
    for (const auto& queue : queues) {
        for (engine::Ref* object : *queue.first) {
            static_cast<engine::Node*>(object)->removeFromParentAndCleanup(true);
            for (engine::Array* list : queue.second) {
                list->removeObject(object);
            }
        }
        queue.first->removeAllObjects();
    }
}

engine::Array* VZMissionManager::hit(VZRoleBase* attacker, VZHit* hitData, bool& handled, engine::Array* excluded)
{
    engine::Array* result = engine::Array::create();
    VZRemoteAttackSprite* projectile = dynamic_cast<VZRemoteAttackSprite*>(attacker);
    VZRole* source = projectile ? projectile->getRole() : dynamic_cast<VZRole*>(attacker);
    if (!attacker || !hitData || !source) {
        return result;
    }
    const engine::Rect attackRect = attacker->toWorld(attacker->getRCAttack(true));
    if (projectile && projectile->getHitRole() == source) {
        if (!(excluded && excluded->containsObject(source))) {
            result->addObject(source);
            source->runBeAttackAction(source, hitData, attackRect, source->getPosition());
        }
        return result;
    }
    const VZRemoteAttackData* record = projectile ? projectile->getRemoteAttackData() : nullptr;
    const VZRole* restricted = record && record->getISOnlyAttackObject() ? projectile->getHitRole() : nullptr;
    std::vector<VZRole*> kept;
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
        if (role->getAnimationStatus() == kAnimationStatusAppear) {
            continue;
        }
        const bool reacted = role->runBeAttackAction(source, hitData, attackRect, role->getPosition());
        const int status = role->getAnimationStatus();
        if (!reacted && role->getLife() < 1 && status != kAnimationStatusBeingAttack &&
            status != kAnimationStatusHitFly && status != kAnimationStatusDead) {
            role->die(0);
        }
        handled = handled || reacted;
        if (record && !record->getISPenetration()) {
            break;
        }
    }
    return result;
}

bool VZMissionManager::isAttack(const VZRoleBase* shapeOwner, const VZRoleBase* target)
{
    std::vector<engine::Point> clipped;
    return PolygonClip(shapeOwner->getRCAttackPoint(), target->getRCBeAttackPoint(), clipped);
}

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
        const bool behind = role->isFacingLeft() ? dx > 0 : dx < 0;
        if (candidate == role || candidate->getLife() < 1 || (aheadOnly && behind)) {
            continue;
        }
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
    return roles->count() ? static_cast<VZRole*>(roles->objectAtIndex(lrand48() % roles->count())) : nullptr;
}

VZRole* VZMissionManager::lifeLeastRole(int side) const
{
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

void VZMissionManager::missionWin()
{
    if (!m_isMissionEnd) {
        m_isMissionEnd = true;
        m_isFighting = false;
        m_result = 1;
    }
}

void VZMissionManager::missionFailed()
{
    if (!m_isMissionEnd) {
        m_isMissionEnd = true;
        m_isFighting = false;
        m_result = 2;
    }
}

bool VZMissionManager::allEnemyDead() const
{
    return m_arrayEnemyRemove->count() >= m_arrayEnemy->count();
}

bool VZMissionManager::isMissionEnd() const
{
    return allEnemyDead();
}

void VZMissionManager::switchHero()
{
    Log::sharedLog()->logInfo(3, "VZMissionManager::switchHero()");
    if (m_arrayPartner->count() == 0) {
        Log::sharedLog()->logInfo(3, "VZMissionManager::switchHero(),m_pArrayPartner count %d(empty?).",
            m_arrayPartner->count());
        return;
    }
    const int index = m_hero ? static_cast<int>(m_arrayPartner->indexOfObject(m_hero)) : -1;
    VZRole* next = static_cast<VZRole*>(m_arrayPartner->objectAtIndex((index + 1) % m_arrayPartner->count()));
    if (m_hero) {
        m_hero->startAI();
    }
    next->stopAI();
    Log::sharedLog()->logInfo(3, "VZMissionManager::setHero(%s)",
        next->getMonsterData() ? next->getMonsterData()->getID().c_str() : "");
    setHero(next);
}

void VZMissionManager::exitMission()
{
    m_exited = true;
}

void VZMissionManager::runWorldFpsChange(float fps, float)
{
    m_roleFps = fps;
}
