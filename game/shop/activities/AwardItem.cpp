/*
 * Both overloads boil their input down to an id and an amount and pass them to one helper, which
 * checks that there is something to grant, grants it, and only after that builds the message.
 */
#include "game/shop/activities/AwardItem.h"

#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/tables/TaskItemData.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/text/Toast.h"

#include <cstdlib>

namespace {

bool award(int id, int amount, bool toast)
{
    // Nothing to grant counts as success, so a caller that ties a claim to this result is not held
    // back by it.
    if (!ShopGrant::isCatalogued(id, amount)) {
        Log::sharedLog()->logInfo(3, "awardItem: item %d amount %d is nothing to grant", id, amount);
        return true;
    }
    if (!ShopGrant::grantItem(id, amount)) {
        return false;
    }
    std::string message = VZLanguage::share()->getString("获得") + " ";
    if (id == 1 || id == 2) {
        message += getFormateNumString(amount) + ShopGrant::itemName(id);
    } else {
        message += ShopGrant::itemName(id) + "*" + std::to_string(amount);
    }
    if (toast) {
        Toast::sharedToast()->showSystemRemind(message);
    }
    return true;
}

} // namespace

bool awardItem(TaskItemData* task, bool toast)
{
    return award(task->getType(), task->getQuantity(), toast);
}

bool awardItem(const std::string& entry, const std::string& separator, bool toast)
{
    const std::vector<std::string> fields = split(entry, separator);
    if (fields.size() < 2) {
        Log::sharedLog()->logInfo(3, "awardItem: \"%s\" is no reward entry", entry.c_str());
        return true;
    }
    // atoi gives 0 for text that is no number, so "6001,x" arrives as amount 0 and grants nothing;
    // fields after the second are ignored.
    return award(std::atoi(fields[0].c_str()), std::atoi(fields[1].c_str()), toast);
}
