/*
 * Stores the chest-key count in one row of a save table and tells listeners when it changes.
 */
#include "game/ui/SeasonKeyData.h"

#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "game/common/StringUtils.h"

namespace {

// Reading and saving must use this same row, or a saved count would not be found again.
const char* const kCountRow = "9999";
// Temporary: the tower's data file gives these.
const int kKeyCost = 10;
// Used here only as the count before the first save; saveKeyCount does not clamp to it.
const int kKeyMax = 5;

} // namespace

SeasonKeyData* SeasonKeyData::sharedManager()
{
    static SeasonKeyData* store = [] {
        auto* created = new SeasonKeyData();
        created->init();
        return created;
    }();
    return store;
}

SeasonKeyData::SeasonKeyData()
    : UserDataBase("season_key")
{
}

int SeasonKeyData::getKeyCost()
{
    return kKeyCost;
}

int SeasonKeyData::getTotalKeyCount()
{
    int count = kKeyMax;
    getValue(kCountRow, count);
    return count;
}

void SeasonKeyData::saveKeyCount(int count, SAVE_CHEST_KEY_TYPE reason, bool notify)
{
    // Saved before the notification, so a listener that asks for the count gets the new one.
    updateValue(kCountRow, ConvertToString(count), true);
    if (notify) {
        engine::NotificationCenter::getInstance()->postNotification(
            "EVENT_SEASON_KEY_CHANGE", engine::Integer::create(static_cast<int>(reason)));
    }
}
