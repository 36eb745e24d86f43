/*
 * Unpacks a posted dictionary into a plain struct, checking the type of the payload and of both
 * entries by dynamic_cast, so a null or foreign object ends in false.
 */
#include "game/data/BetweenTimesAnswer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"

bool BetweenTimesAnswer::read(engine::Ref* payload, BetweenTimesAnswer& answer)
{
    auto* dictionary = dynamic_cast<engine::Dictionary*>(payload);
    auto* action = dictionary ? dynamic_cast<engine::Integer*>(dictionary->objectForKey("action")) : nullptr;
    auto* between = dictionary ? dynamic_cast<engine::Integer*>(dictionary->objectForKey("betweenTime")) : nullptr;
    // Both values are checked before either is stored, so a false result leaves the caller's
    // answer untouched.
    if (!action || !between) {
        return false;
    }
    answer.action = action->getValue();
    answer.between = between->getValue();
    return true;
}
