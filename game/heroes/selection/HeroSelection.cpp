/*
 * Reads the line-up that the hub holds and answers who is in it and how many heroes the mission
 * takes. Nothing is cached: the line-up and limit queries fetch the dictionary or the mission
 * record afresh, so a change made by a cell shows in the next call. Where the source is absent
 * they fall back to empty or default values, which spares the callers a check of their own.
 */
#include "game/heroes/selection/HeroSelection.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "game/common/Log.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/VZMissionData.h"

#include <algorithm>

namespace {

VZMissionData* missionRecord()
{
    VZMissionData* mission = DataManager::shareDataManager()->getCurrentMissionData();
    if (!mission) {
        Log::sharedLog()->logInfo(3, "HeroSelection: no current mission record, limits 1 to 3");
    }
    return mission;
}

std::string textOf(engine::Ref* object)
{
    // The cast yields null both for a null object and for one that is not a String, so either
    // reads as an empty text.
    auto* text = dynamic_cast<engine::String*>(object);
    return text ? text->getString() : std::string();
}

} // namespace

engine::Dictionary* HeroSelection::dictionary()
{
    MissionSelectHeroData* lineUp = DataManager::shareDataManager()->getMissionSelectHeroData();
    return lineUp ? lineUp->getDicHeros() : nullptr;
}

int HeroSelection::count()
{
    engine::Dictionary* heroes = dictionary();
    return heroes ? static_cast<int>(heroes->count()) : 0;
}

std::vector<std::string> HeroSelection::heroIds()
{
    std::vector<std::string> ids;
    if (engine::Dictionary* heroes = dictionary()) {
        for (const engine::Dictionary::Element& element : *heroes) {
            ids.push_back(textOf(element.getObject()));
        }
    }
    return ids;
}

std::string HeroSelection::arenaSlot()
{
    engine::Dictionary* heroes = dictionary();
    return heroes && heroes->count() > 0 ? heroes->begin()->getStrKey() : std::string();
}

std::string HeroSelection::arenaHero()
{
    engine::Dictionary* heroes = dictionary();
    return heroes && heroes->count() > 0 ? textOf(heroes->begin()->getObject()) : std::string();
}

bool HeroSelection::isSelected(int missionType, const std::string& heroId)
{
    if (missionType == kArena) {
        // An emptied slot also reads as an empty text, so without the first test an empty id would
        // count as selected.
        return !heroId.empty() && arenaHero() == heroId;
    }
    engine::Dictionary* heroes = dictionary();
    return heroes && heroes->objectForKey(heroId) != nullptr;
}

// A record may ask for more heroes than its opener allows (the arena's slot takes one): the
// maximum is then the minimum too, or no confirm could ever pass.
int HeroSelection::minHeros()
{
    // A record with minimum 3 and maximum 1 gives 1.
    VZMissionData* mission = missionRecord();
    return mission ? std::min(mission->getMinHeros(), mission->getMaxHeros()) : 1;
}

int HeroSelection::maxHeros()
{
    VZMissionData* mission = missionRecord();
    return mission ? mission->getMaxHeros() : 3;
}

bool HeroSelection::isTower(int missionType)
{
    return missionType == 5 || missionType == 6;
}
