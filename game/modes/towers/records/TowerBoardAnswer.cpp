/*
 * Recognises the leaderboard answer that belongs to one board and takes the player's own row from
 * it. A notification object passes through three gates: it must be a dictionary, match the board,
 * period and class of the mode's table, and carry time index 0.
 */
#include "game/modes/towers/records/TowerBoardAnswer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "game/common/Log.h"
#include "game/modes/towers/records/EndlessTable.h"

int answerNumber(engine::Dictionary* answer, const char* key)
{
    // The key is looked up first so that a missing number becomes -1 and cannot pass for time
    // index 0, the current period.
    return answer->objectForKey(key) ? answer->valueForKey(key)->intValue() : -1;
}

bool isTowerBoardAnswer(engine::Dictionary* answer, const std::string& boardId, const EndlessTable& table)
{
    return answer->valueForKey("fun")->getString() == "getRankingDataCallBack" &&
           answer->valueForKey("b_id")->getString() == boardId &&
           answerNumber(answer, "lboard_type") == table.boardPeriod && answerNumber(answer, "classd") == table.boardClass;
}

bool towerBoardOwnRow(engine::Ref* object, const std::string& boardId, const EndlessTable& table, const char* logName,
                      std::string& ownRow)
{
    auto* answer = dynamic_cast<engine::Dictionary*>(object);
    if (!answer) {
        return false;
    }
    const std::string fun = answer->valueForKey("fun")->getString();
    Log::sharedLog()->logInfo(3, "%s::eventRankingDataCallBack(%s)", logName, fun.c_str());
    if (!isTowerBoardAnswer(answer, boardId, table)) {
        return false;
    }
    // ownRow is written before the period test, so an answer for another period also changes it;
    // only a true result makes it the current row.
    ownRow = answer->valueForKey("result1")->getString();
    Log::sharedLog()->logInfo(1, "%s::getRankingDataCallBack(%s,%d,%d,%s,%s)", logName, boardId.c_str(),
                              table.boardPeriod, table.boardClass, ownRow.c_str(),
                              answer->valueForKey("result2")->getString().c_str());
    return answerNumber(answer, "time_index") == 0;
}
