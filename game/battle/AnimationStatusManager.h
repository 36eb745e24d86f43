#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <vector>

// The role status transition table: for each new status the current statuses it may replace.
// Built once on first use; a status that is not a key is never allowed through the table.
class AnimationStatusManager : public engine::Ref {
public:
    static AnimationStatusManager* shareStatus();

    bool init();
    // Whether a role in status `current` may start status `next`.
    bool isNewStatus(int current, int next) const;

    static std::vector<int> getStandOn();
    static std::vector<int> getMove();
    static std::vector<int> getAttack();
    static std::vector<int> getJump();
    static std::vector<int> getJump2();
    static std::vector<int> getJumpDownUp();
    static std::vector<int> getAirAttack();
    static std::vector<int> getJumpAttack();
    static std::vector<int> getDashAttack();
    static std::vector<int> getBeingAttack();
    static std::vector<int> getHitFly();
    static std::vector<int> getFallover();
    static std::vector<int> getSwapWeapon();
    static std::vector<int> getWin();
    static std::vector<int> getLose();
    static std::vector<int> getDead();
    static std::vector<int> getSkill();
    static std::vector<int> getSwitchHero();
    static std::vector<int> getOverAll();
    static std::vector<int> getOverAttack();
    static std::vector<int> getOverSkill();

    // The new statuses in the order they were inserted.
    const std::vector<int>& getKeys() const { return m_keys; }

private:
    void insert(int next, std::vector<int> currents);

    std::map<int, std::vector<int>> m_table;
    std::vector<int> m_keys;
};
