/*
 * Counts and logs the chest checks of two tower modes, each with its own store, and answers yes to
 * each check.
 */
#include "game/modes/EndlessChestUserData.h"

#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"

EndlessChestUserData::EndlessChestUserData(int mode) : m_mode(mode)
{
    VZLeakUtils::share()->addClass("EndlessChestUserData");
}

EndlessChestUserData::~EndlessChestUserData()
{
    VZLeakUtils::share()->removeClass("EndlessChestUserData");
}

bool EndlessChestUserData::checkDropChest(const std::string& reason)
{
    ++m_checks;
    Log::sharedLog()->logInfo(3, "checkDropChest mode:%d %s", m_mode, reason.c_str());
    return true;
}

// The first call builds both stores, whatever mode it asks for; the static locals ensure that this
// happens once.
EndlessChestUserData* getEndlessChestUserData(int mode)
{
    static EndlessChestUserData* endless = new EndlessChestUserData(5);
    static EndlessChestUserData* season = new EndlessChestUserData(6);
    if (mode == 5) {
        return endless;
    }
    return mode == 6 ? season : nullptr;
}
