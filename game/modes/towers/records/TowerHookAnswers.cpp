/*
 * Forwards calls that carry only a mode number and plain values to the store, table or catalogue
 * of that mode. Each method looks its object up again on every call and keeps no state here. Where
 * the lookup gives nothing, a neutral value goes back instead, so callers need no knowledge of the
 * stores. The season-only methods fix the mode themselves and use the result without a null test.
 */
#include "game/modes/towers/records/TowerHookAnswers.h"

#include "game/modes/towers/records/EndlessChestData.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessFloorChest.h"
#include "game/modes/towers/records/EndlessFloorUserData.h"
#include "game/modes/towers/records/EndlessGameNumber.h"
#include "game/modes/towers/records/EndlessRoleUserData.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/SeasonChestUserData.h"
#include "game/modes/towers/records/SeasonKeyData.h"
#include "game/modes/towers/records/TowerInspireData.h"

void TowerHookAnswers::addSeasonChest(int chestId)
{
    // The braces build a chest record from the id and a 1, and the last argument asks addChest to
    // notify.
    getEndlessChestUserData(kSeasonMode)->addChest({chestId, 1}, true);
}

int TowerHookAnswers::seasonKeyCost()
{
    return SeasonKeyData::sharedManager()->getKeyCost();
}

bool TowerHookAnswers::buySeasonKey(int uiId, int price)
{
    return SeasonKeyData::sharedManager()->buyKey(uiId, price);
}

std::string TowerHookAnswers::towerGroupTable(int mode)
{
    const EndlessTable* table = getEndlessTable(mode);
    return table ? table->groupTable : std::string();
}

int TowerHookAnswers::towerInspireLevel(int mode)
{
    // Level 0 is also the answer without a store, so a caller cannot tell the two apart.
    const EndlessFloorUserData* floors = getEndlessFloorUserData(mode);
    return floors ? floors->getInspireLevel() : 0;
}

int TowerHookAnswers::inspireValue(int level)
{
    // create gives null when no row has this level, hence -1; the default of 100 set by the
    // constructor never gets out this way.
    const TowerInspireData* inspire = TowerInspireData::create(level);
    return inspire ? inspire->getInspireValue() : -1;
}

int TowerHookAnswers::towerMainUiId(int mode)
{
    const EndlessTable* table = getEndlessTable(mode);
    return table ? table->mainUiId : 0;
}

bool TowerHookAnswers::uploadTowerScore(int mode, int score, int floor, int season)
{
    // False covers both a mode without a table and an upload that the table's own call reports as
    // failed.
    const EndlessTable* table = getEndlessTable(mode);
    return table && table->uploadEnldessScore(score, floor, season);
}

int TowerHookAnswers::towerFloor(int mode)
{
    const EndlessFloorUserData* floors = getEndlessFloorUserData(mode);
    return floors ? floors->getData().floor : 0;
}

int TowerHookAnswers::towerScore(int mode)
{
    // The score is asked from getScoreMissions(), not read from the floor record as towerFloor
    // does.
    const EndlessFloorUserData* floors = getEndlessFloorUserData(mode);
    return floors ? floors->getScoreMissions() : 0;
}

bool TowerHookAnswers::updateTowerScore(int mode, int score)
{
    EndlessFloorUserData* floors = getEndlessFloorUserData(mode);
    return floors && floors->updateScore(score);
}

int TowerHookAnswers::towerMissionType(int mode, const std::string& missionId)
{
    // The mode is needed twice: to find the store, and again by the record to work out the type.
    const EndlessFloorUserData* floors = getEndlessFloorUserData(mode);
    return floors ? floors->getData().getMissionType(missionId, mode) : 0;
}

bool TowerHookAnswers::setTowerMissionStatus(int mode, const std::string& missionId, int status)
{
    EndlessFloorUserData* floors = getEndlessFloorUserData(mode);
    if (!floors) {
        return false;
    }
    // The status is set on a local record, which is saved only if setMissionStatus accepts the
    // mission and status. A refused change therefore never reaches saveFloor, and true means that
    // both steps succeeded.
    EndlessFloorLocalData record = floors->getData();
    return record.setMissionStatus(missionId, status) && floors->saveFloor(record);
}

int TowerHookAnswers::towerHeroHp(int mode, const std::string& heroId)
{
    // Without a store the hero counts as having full life, 100, which agrees with towerHeroAlive
    // answering true in that case.
    EndlessRoleUserData* heroes = getEndlessRoleUserData(mode);
    return heroes ? heroes->getHero(heroId).hp : 100;
}

bool TowerHookAnswers::towerHeroAlive(int mode, const std::string& heroId)
{
    // The test is on the stored life status, not on hp, so saveTowerHero has to keep the two in
    // step.
    EndlessRoleUserData* heroes = getEndlessRoleUserData(mode);
    return !heroes || heroes->getHero(heroId).lifeStatus == kEndlessHeroAlive;
}

bool TowerHookAnswers::saveTowerHero(int mode, const std::string& heroId, bool alive, int hp)
{
    EndlessRoleUserData* heroes = getEndlessRoleUserData(mode);
    // A dead hero is stored with hp 0 whatever was passed: alive false with hp 35 saves 0, alive
    // true with hp 35 saves 35. The hero is marked as in the line-up in both cases.
    EndlessHeroLocalData hero{heroId, alive ? kEndlessHeroAlive : kEndlessHeroDead, kEndlessHeroInLineUp,
                              alive ? hp : 0};
    return heroes && heroes->saveHero(hero);
}

bool TowerHookAnswers::towerAllHeroDead(int mode)
{
    // No store means false here, in line with towerHeroAlive, so an unknown mode is never reported
    // as having lost all its heroes.
    EndlessRoleUserData* heroes = getEndlessRoleUserData(mode);
    return heroes && heroes->allHeroDead();
}

std::vector<std::string> TowerHookAnswers::towerBattleHeroes(int mode, bool all)
{
    EndlessRoleUserData* heroes = getEndlessRoleUserData(mode);
    return heroes ? heroes->getBattleHero(all) : std::vector<std::string>();
}

bool TowerHookAnswers::isTowerHeroLastBattle(int mode, const std::vector<std::string>& heroIds,
                                             const std::string& heroId, int status)
{
    EndlessRoleUserData* heroes = getEndlessRoleUserData(mode);
    return heroes && heroes->isHeroLastBattle(heroIds, heroId, status);
}

bool TowerHookAnswers::towerDropChest(int mode)
{
    EndlessChestUserData* bag = getEndlessChestUserData(mode);
    return bag && bag->getDropChest();
}

bool TowerHookAnswers::seasonChestRoom()
{
    // checkDropChestStatus is called through the season class, and static_cast checks nothing at
    // run time; this holds only while the season mode's store is created as a SeasonChestUserData.
    return static_cast<SeasonChestUserData*>(getEndlessChestUserData(kSeasonMode))->checkDropChestStatus();
}

bool TowerHookAnswers::addTowerChest(int mode, const EndlessChestLocalData& chest, bool notify)
{
    EndlessChestUserData* bag = getEndlessChestUserData(mode);
    return bag && bag->addChest(chest, notify);
}

std::vector<EndlessChestLocalData> TowerHookAnswers::towerFloorChests(int mode, int floor, int missionType)
{
    // The floor and mode select the chest object, and the mission type then picks the list within
    // it; no object gives an empty list.
    const EndlessFloorChest* chests = EndlessFloorChest::create(floor, mode);
    return chests ? chests->getFloorChest(missionType) : std::vector<EndlessChestLocalData>();
}

int TowerHookAnswers::towerChestImageId(int mode, int boxType)
{
    const EndlessChestData* catalogue = getEndlessChestData(mode);
    return catalogue ? catalogue->getDataType(boxType).imageID : 0;
}

void TowerHookAnswers::finishTowerPlays(int mode)
{
    // Only the play key of the mode's keys is finished; a mode without keys is left alone.
    if (const EndlessGameNumberKey* keys = getEndlessGameNumberKey(mode)) {
        finishEndlessGameNumber(keys->playKey);
    }
}
