/*
 * Keeps one floor store per tower mode, created on demand and then reused, so an inspire level set
 * by one caller is seen by the next.
 */
#include "game/data/EndlessFloorUserData.h"

#include "game/common/VZLeakUtils.h"

EndlessFloorUserData::EndlessFloorUserData(int mode) : m_mode(mode)
{
    VZLeakUtils::share()->addClass("EndlessFloorUserData");
}

EndlessFloorUserData::~EndlessFloorUserData()
{
    VZLeakUtils::share()->removeClass("EndlessFloorUserData");
}

EndlessFloorUserData* getEndlessFloorUserData(int mode)
{
    static EndlessFloorUserData* stores[2] = {nullptr, nullptr};
    if (mode != 5 && mode != 6) {
        return nullptr;
    }
    // A reference to the slot, so the assignment below fills the array; mode 6 uses index 1.
    EndlessFloorUserData*& store = stores[mode - 5];
    if (!store) {
        store = new EndlessFloorUserData(mode);
    }
    return store;
}
