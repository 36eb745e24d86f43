// The arena's flow: one hero of each team on the field, the next entering when one's death ends.
#include "game/battle/VZMissionManager.h"

#include "engine/base/Array.h"
#include "engine/base/Console.h"
#include "engine/core/Director.h"
#include "engine/widgets/LoadingBar.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/VZHero.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZRole.h"
#include "game/common/Log.h"
#include "game/data/ModesHooks.h"

#include <cstdlib>
#include <functional>

namespace {

// The countdown value arenaEnd() measures from. As a float it keeps the fraction when the elapsed
// part is divided by 100.
const float kFullRestTime = 18000;

// The next slot after `order` that holds a hero, moving `order` on; "" when none is left.
std::string nextArenaHero(int& order, const std::function<std::string(int)>& heroAt)
{
    // The order advances before the lookup, so 0 starts at slot 1 and empty slots are passed over:
    // with slots 1 and 3 filled, the call after slot 1 returns slot 3's hero and leaves the order
    // at 3.
    std::string id;
    do {
        ++order;
        id = heroAt(order);
    } while (id.empty() && order <= 3);
    return id;
}

// Looks ahead without moving the order on. From order 3 the loop does not run and the result is
// true.
bool noHeroAfter(int order, const std::function<std::string(int)>& heroAt)
{
    for (int slot = order + 1; slot <= 3; ++slot) {
        if (!heroAt(slot).empty()) {
            return false;
        }
    }
    return true;
}

int living(engine::Array* roles)
{
    // A role at zero life that is still in the list does not count as living.
    int count = 0;
    for (engine::Ref* object : *roles) {
        count += static_cast<VZRole*>(object)->getLife() > 0 ? 1 : 0;
    }
    return count;
}

// Where an entering hero stands: the first of a side at its quarter of the window, later ones at
// a random x.
float entryX(int entered, float quarter)
{
    // The whole part of the width is the divisor, so it must be at least 1. At a width of 960 the
    // first entrants stand at 240 and 720.
    const float width = engine::Director::getInstance()->getWinSize().width;
    const float x = static_cast<float>(lrand48() % static_cast<long>(width));
    return entered == 1 ? width * quarter : x;
}

} // namespace

void VZMissionManager::startArena()
{
    // Both adds below take their slot and entry place from these counters, so they must be zero
    // first.
    m_arenaMeOrder = 0;
    m_arenaEnemyOrder = 0;
    m_arenaHeroesEntered = 0;
    m_arenaEnemiesEntered = 0;
    m_arenaBattleTime = 0;
    engine::Console::log("VZMissionManager::startArena() m_ArenaMeOrder = %d,m_ArenaEnemyOrder = %d", m_arenaMeOrder,
        m_arenaEnemyOrder);
    // A partner left in the list would count as living in arenaHeroesLost() and lower our losses.
    m_arrayPartner->removeAllObjects();
    m_arrayRoles->removeAllObjects();
    addNextMeHero();
    addNextEnemyHero();
}

void VZMissionManager::addNextMeHero()
{
    const std::string id = nextArenaHero(m_arenaMeOrder, ModesHooks::shared().arenaMeHeroId);
    VZMission* mission = VZMission::currentMission();
    if (id.empty() || !mission) {
        return;
    }
    ++m_arenaHeroesEntered;
    const float x = entryX(m_arenaHeroesEntered, 0.25f);
    engine::Console::log("Me Hero: %d,posX: %0.2f,screenX: %0.2f", m_arenaHeroesEntered, x,
        engine::Director::getInstance()->getWinSize().width);
    VZRole* hero = mission->addHero(id, engine::Point(x, floorHeight()), 1000);
    if (!hero) {
        return;
    }
    hero->runAppearAction();
    hero->stopAI();
    setHero(hero);
    if (FightControlLayer* controls = hud(); controls && controls->m_MeHpBar) {
        controls->m_MeHpBar->setPercent(100);
        controls->updataMeIcon(m_arenaMeOrder);
        controls->updateSkillInfo();
    }
}

void VZMissionManager::addNextEnemyHero()
{
    const std::string id = nextArenaHero(m_arenaEnemyOrder, ModesHooks::shared().arenaEnemyHeroId);
    if (id.empty()) {
        return;
    }
    ++m_arenaEnemiesEntered;
    const float x = entryX(m_arenaEnemiesEntered, 0.75f);
    engine::Console::log("Enemy Hero: %d,posX: %0.2f,screenX: %0.2f", m_arenaEnemiesEntered, x,
        engine::Director::getInstance()->getWinSize().width);
    VZRole* enemy = addMonster(id, engine::Point(x, floorHeight()), true);
    // Only the first enemy has a fixed place, to the right of our first hero, so only that one is
    // mirrored here.
    if (enemy && m_arenaEnemiesEntered == 1) {
        enemy->setRoleFilpX(true, false);
    }
    if (FightControlLayer* controls = hud(); controls && controls->m_EnemyHpBar) {
        controls->m_EnemyHpBar->setPercent(100);
        controls->updataEnemyIcon(m_arenaEnemyOrder);
    }
}

// Tests only whether the enemy team has slots left. It is already true while the last enemy still
// fights, so the caller must know that this one is beaten.
bool VZMissionManager::isArenaWin() const
{
    return noHeroAfter(m_arenaEnemyOrder, ModesHooks::shared().arenaEnemyHeroId);
}

bool VZMissionManager::isArenaFaild() const
{
    return noHeroAfter(m_arenaMeOrder, ModesHooks::shared().arenaMeHeroId);
}

int VZMissionManager::arenaHeroesLost(bool enemySide) const
{
    // With three entered and the third still alive, two are lost.
    return enemySide ? m_arenaEnemiesEntered - living(m_arrayEnemy) : m_arenaHeroesEntered - living(m_arrayPartner);
}

void VZMissionManager::arenaTimeUp()
{
    const int lost = arenaHeroesLost(false);
    const int beaten = arenaHeroesLost(true);
    Log::sharedLog()->logInfo(3, "VZMissionManager::arenaTimeUp() lost %d, beaten %d", lost, beaten);
    // The delayed steps are called directly, so a decided time-up shows no end effects and waits
    // for no delay.
    if (lost < beaten) {
        onDelayMissionWin(0);
    } else if (lost > beaten) {
        onDelayMissionFailed(0);
    } else {
        missionDrawn();
    }
}

void VZMissionManager::arenaEnd()
{
    if (FightControlLayer* controls = hud()) {
        controls->m_CountDownStop = true;
        // With 6000 left this gives (18000 - 6000) / 100 = 120. Without a HUD the time keeps its
        // earlier value.
        m_arenaBattleTime = (kFullRestTime - controls->m_RestTime) / 100;
    }
}
