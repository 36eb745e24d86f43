/*
 * Runs a group of save writes inside one database transaction and, when they do not hold, puts the
 * copy in memory back as well.
 */
#include "game/data/hub/SaveTransaction.h"

#include "game/common/Log.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/SaveMemory.h"
#include "game/data/hub/UserData.h"

bool SaveTransaction::run(const std::function<bool()>& writes)
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    sqlite3* handle = save->getUserInfoDB();
    if (!handle) {
        return writes();
    }
    SaveMemory before(save);
    // The counter is compared with its value here, so write failures from before this call do not
    // undo the change.
    const int failedBefore = DBUtil::getFailedWrites();
    const bool kept = DBUtil::runInTransaction(handle, [&] {
        return writes() && DBUtil::getFailedWrites() == failedBefore;
    }) == 1;
    if (!kept) {
        Log::sharedLog()->logInfo(3, "SaveTransaction: the change was not kept, the save is as it was");
        before.restore();
    }
    return kept;
}
