/*
 * Derives the tutorial type from two stored settings; the restore mark is asked first, so it
 * decides even without a stored version.
 */
#include "game/data/guide/UserGuideType.h"

#include "engine/storage/UserDefault.h"

bool isDataRestore()
{
    return engine::UserDefault::getInstance()->getIntegerForKey("is_restore", 0) == 1;
}

int getUserGuideType()
{
    if (isDataRestore()) {
        return 3;
    }
    const std::string version =
        engine::UserDefault::getInstance()->getStringForKey("USER_DEFUALT_KEY_APP_VERSION", "");
    return version.empty() ? 2 : 3;
}
