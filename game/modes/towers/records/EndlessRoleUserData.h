#pragma once

#include "game/modes/towers/records/EndlessHeroLocalData.h"
#include "game/modes/towers/records/EndlessSaveTable.h"

#include <string>
#include <vector>

// The heroes of a run in one tower: a row per hero the run touched (status text, life percent)
// and the run's line-up, in the mode's role table. The line-up row is keyed "lineup", which no
// hero id can be; saves of older versions kept it under "1011", a possible hero id, and init
// moves such a row (a "1011" row without a life percent) to the new key.
class EndlessRoleUserData {
public:
    static const char* const kLineUpKey;
    static const char* const kOldLineUpKey;

    explicit EndlessRoleUserData(int mode);
    virtual ~EndlessRoleUserData();

    // Creates the table when missing and moves an old line-up row; true when the table exists.
    virtual bool init();
    // The endless tower's inspire bonus on a hero at full life.
    virtual void checkItem(EndlessHeroLocalData& hero);

    int getMode() const { return m_mode; }
    // The hero's run record; a hero the run has not used is alive at 100 and not in the line-up.
    EndlessHeroLocalData getHero(const std::string& heroId);
    // Replaces the hero's row in one transaction.
    bool saveHero(const EndlessHeroLocalData& hero);
    // The run's line-up in order; without all, only the heroes still alive.
    std::vector<std::string> getBattleHero(bool all);
    bool setBattleHero(const std::vector<std::string>& heroIds);
    // 1 when the hero is in the saved line-up (dead ones included), else 2.
    int getMissionStatus(const std::string& heroId);
    // The hero is in the list and, unless status is 0, has that life status.
    bool isHeroLastBattle(const std::vector<std::string>& heroIds, const std::string& heroId, int status);
    // No owned hero is alive in this run (an unused hero counts as alive).
    bool allHeroDead();
    // Starts a new run: clears the mode's saved hero selection and deletes every row.
    bool resetAll();

private:
    bool moveOldLineUp();

    int m_mode;
    EndlessSaveTable m_table;
};

// The hero store of mode 5 or 6 (the per-mode rule of getTowerInstance); none for another mode.
EndlessRoleUserData* getEndlessRoleUserData(int mode);
