/*
 * Decides whether a role may go from one animation status to another. init fills a table keyed by
 * the wanted status, each entry listing the current statuses it may replace, and isNewStatus looks
 * the pair up. The get methods are the rules themselves and are read once, when the shared manager
 * is first requested.
 */
#include "game/battle/AnimationStatusManager.h"

#include "game/battle/AnimationStatus.h"

#include <algorithm>

AnimationStatusManager* AnimationStatusManager::shareStatus()
{
    static AnimationStatusManager* manager = nullptr;
    if (!manager) {
        manager = new AnimationStatusManager();
        manager->init();
    }
    return manager;
}

bool AnimationStatusManager::init()
{
    // Clearing both first lets init run again without doubling the entries in m_keys.
    m_table.clear();
    m_keys.clear();
    insert(kAnimationStatusStandOn, getStandOn());
    insert(kAnimationStatusMove, getMove());
    insert(kAnimationStatusAttack, getAttack());
    insert(kAnimationStatusJump, getJump());
    insert(kAnimationStatusJump2, getJump2());
    insert(kAnimationStatusJumpDownUp, getJumpDownUp());
    insert(kAnimationStatusAirAttack, getAirAttack());
    insert(kAnimationStatusJumpAttack, getJumpAttack());
    insert(kAnimationStatusDashAttack, getDashAttack());
    insert(kAnimationStatusBeingAttack, getBeingAttack());
    insert(kAnimationStatusHitFly, getHitFly());
    insert(kAnimationStatusFallover, getFallover());
    insert(kAnimationStatusSwapWeapon, getSwapWeapon());
    insert(kAnimationStatusWin, getWin());
    insert(kAnimationStatusLose, getLose());
    insert(kAnimationStatusDead, getDead());
    insert(kAnimationStatusSkill, getSkill());
    insert(kAnimationStatusSwitchHero, getSwitchHero());
    insert(kAnimationStatusOverAll, getOverAll());
    insert(kAnimationStatusOverAttack, getOverAttack());
    insert(kAnimationStatusOverSkill, getOverSkill());
    return true;
}

// A repeated next would replace its list but appear twice in m_keys, so each status is inserted
// once.
void AnimationStatusManager::insert(int next, std::vector<int> currents)
{
    m_table[next] = std::move(currents);
    m_keys.push_back(next);
}

// For example, current 7 (jump) with next 8 (second jump) is allowed, while current 3 (standing)
// with next 8 is not.
bool AnimationStatusManager::isNewStatus(int current, int next) const
{
    const auto entry = m_table.find(next);
    if (entry == m_table.end()) {
        // A status that was never inserted, such as kAnimationStatusGetUp, is refused just like
        // one with an empty list.
        return false;
    }
    return std::find(entry->second.begin(), entry->second.end(), current) != entry->second.end();
}

// Standing may replace walking: releasing the buttons must stop a walking hero.
std::vector<int> AnimationStatusManager::getStandOn()
{
    return {kAnimationStatusMove};
}

std::vector<int> AnimationStatusManager::getMove()
{
    // Move lists itself, so a repeated move command is accepted.
    return {kAnimationStatusStandOn, kAnimationStatusMove, kAnimationStatusAttack, kAnimationStatusJumpAttack,
        kAnimationStatusSkill, kAnimationStatusData101};
}

std::vector<int> AnimationStatusManager::getAttack()
{
    // Attack does not list itself: a follow-up has to wait until the running attack reaches one of
    // the over statuses.
    return {kAnimationStatusOverAll, kAnimationStatusOverAttack, kAnimationStatusStandOn, kAnimationStatusMove};
}

std::vector<int> AnimationStatusManager::getJump()
{
    return {kAnimationStatusStandOn, kAnimationStatusMove};
}

std::vector<int> AnimationStatusManager::getJump2()
{
    // Only the first jump leads here, which rules out a third jump.
    return {kAnimationStatusJump};
}

std::vector<int> AnimationStatusManager::getJumpDownUp()
{
    return {kAnimationStatusJump, kAnimationStatusJump2};
}

std::vector<int> AnimationStatusManager::getAirAttack()
{
    return {kAnimationStatusJump, kAnimationStatusJump2};
}

std::vector<int> AnimationStatusManager::getJumpAttack()
{
    // An empty list means no current status lets this one pass the check.
    return {};
}

std::vector<int> AnimationStatusManager::getDashAttack()
{
    return {};
}

std::vector<int> AnimationStatusManager::getBeingAttack()
{
    // Includes itself, so hits can follow one another. Win, lose, dead, hero switch and appear are
    // absent, so a role in those is not knocked out of them.
    return {kAnimationStatusOverAll, kAnimationStatusOverAttack, kAnimationStatusOverSkill, kAnimationStatusStandOn,
        kAnimationStatusMove, kAnimationStatusAttack, kAnimationStatusJump, kAnimationStatusJump2,
        kAnimationStatusJumpDownUp, kAnimationStatusAirAttack, kAnimationStatusJumpAttack, kAnimationStatusData12,
        kAnimationStatusDashAttack, kAnimationStatusBeingAttack, kAnimationStatusHitFly, kAnimationStatusFallover,
        kAnimationStatusGetUp, kAnimationStatusSwapWeapon, kAnimationStatusSkill};
}

std::vector<int> AnimationStatusManager::getHitFly()
{
    // The jump statuses are absent, so a role hit in the air does not enter this one through the
    // table.
    return {kAnimationStatusOverAll, kAnimationStatusStandOn, kAnimationStatusMove, kAnimationStatusAttack,
        kAnimationStatusBeingAttack};
}

std::vector<int> AnimationStatusManager::getFallover()
{
    // Falling over can only follow being thrown.
    return {kAnimationStatusHitFly};
}

std::vector<int> AnimationStatusManager::getSwapWeapon()
{
    return {};
}

std::vector<int> AnimationStatusManager::getWin()
{
    return {kAnimationStatusStandOn, kAnimationStatusMove, kAnimationStatusAttack, kAnimationStatusJumpAttack,
        kAnimationStatusDashAttack, kAnimationStatusBeingAttack, kAnimationStatusHitFly, kAnimationStatusFallover,
        kAnimationStatusGetUp, kAnimationStatusSwapWeapon, kAnimationStatusSkill};
}

std::vector<int> AnimationStatusManager::getLose()
{
    // Sharing the list keeps both outcomes in step, and since it contains neither win nor lose,
    // one result cannot replace the other.
    return getWin();
}

std::vector<int> AnimationStatusManager::getDead()
{
    // The widest list, covering even win and lose. Dead itself is absent, so a role cannot die
    // twice.
    return {kAnimationStatusOverAll, kAnimationStatusOverAttack, kAnimationStatusOverSkill, kAnimationStatusStandOn,
        kAnimationStatusMove, kAnimationStatusAttack, kAnimationStatusJump, kAnimationStatusJump2,
        kAnimationStatusJumpDownUp, kAnimationStatusAirAttack, kAnimationStatusJumpAttack, kAnimationStatusData12,
        kAnimationStatusDashAttack, kAnimationStatusBeingAttack, kAnimationStatusHitFly, kAnimationStatusFallover,
        kAnimationStatusGetUp, kAnimationStatusSwapWeapon, kAnimationStatusWin, kAnimationStatusLose,
        kAnimationStatusSkill, kAnimationStatusData101, kAnimationStatusData102};
}

std::vector<int> AnimationStatusManager::getSkill()
{
    // Unlike a plain attack, a skill may cut into a running attack and may follow a finished
    // skill.
    return {kAnimationStatusOverAll, kAnimationStatusOverAttack, kAnimationStatusOverSkill, kAnimationStatusStandOn,
        kAnimationStatusMove, kAnimationStatusAttack};
}

std::vector<int> AnimationStatusManager::getSwitchHero()
{
    // Heroes can be switched only while standing or walking, not during an attack, jump or hit.
    return {kAnimationStatusStandOn, kAnimationStatusMove};
}

std::vector<int> AnimationStatusManager::getOverAll()
{
    // This and the two lists below are empty: the over statuses serve as current values in other
    // lists and are not granted as a next one.
    return {};
}

std::vector<int> AnimationStatusManager::getOverAttack()
{
    return {};
}

std::vector<int> AnimationStatusManager::getOverSkill()
{
    return {};
}
