/*
 * Reads numbers from a leaderboard answer and accepts it only if callback name, board, period and
 * list class all match.
 */
#include "game/modes/TowerBoardAnswer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "game/modes/EndlessTable.h"

int answerNumber(engine::Dictionary* answer, const char* key)
{
    // The key is tested first, so a missing number stays distinct from a real 0.
    return answer->objectForKey(key) ? answer->valueForKey(key)->intValue() : -1;
}

bool isTowerBoardAnswer(engine::Dictionary* answer, const std::string& boardId, const EndlessTable& table)
{
    return answer->valueForKey("fun")->getString() == "getRankingDataCallBack" &&
           answer->valueForKey("b_id")->getString() == boardId &&
           answerNumber(answer, "lboard_type") == table.boardPeriod && answerNumber(answer, "classd") == table.boardClass;
}
