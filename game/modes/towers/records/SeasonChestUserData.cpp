/*
 * Decides whether chests may drop by comparing the chest count with a limit from the season data
 * file. checkDropChest() stores the answer in m_dropChest as a snapshot, so it has to be called
 * again after the count has changed.
 */
#include "game/modes/towers/records/SeasonChestUserData.h"

#include "game/common/Log.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/records/EndlessTable.h"

#include <cstdlib>

SeasonChestUserData::SeasonChestUserData() : EndlessChestUserData(kSeasonMode)
{
}

bool SeasonChestUserData::init()
{
    return EndlessChestUserData::init();
}

int SeasonChestUserData::getMaxCount()
{
    // A negative value means the limit has not been read yet.
    if (m_maxCount < 0) {
        m_maxCount = std::atoi(getEndlessTable(kSeasonMode)->readData("chest_amount", "amount", "1000").c_str());
    }
    return m_maxCount;
}

void SeasonChestUserData::checkDropChest(const std::string& caller)
{
    m_dropChest = checkDropChestStatus() ? 1 : 0;
    Log::sharedLog()->logInfo(3, "SeasonChestUserData::checkDropChest(\"%s\") - %s", caller.c_str(),
                              m_dropChest ? "true" : "false");
}

bool SeasonChestUserData::checkDropChestStatus()
{
    return getAllChestCount() < getMaxCount();
}
