/*
 * Gives out the festival gift pack without a screen: the saved flag and the offer's element list
 * decide whether anything is due, and the flag is set once the items are granted.
 */
#include "game/shop/ActivityLayer3.h"

#include "game/common/Log.h"
#include "game/common/VZLanguage.h"
#include "game/data/ActivityText.h"
#include "game/data/DataManager.h"
#include "game/data/UserData.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/Toast.h"

#include <cstdlib>

int ActivityLayer3::receivechristmasGiftNoUI()
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    const std::vector<std::string> elements = ActivityText::elements(Activity::FestivalGift);
    if (save->getIsChristmasGift() == 1 || elements.empty()) {
        Log::sharedLog()->logInfo(3, "ActivityLayer3::receivechristmasGiftNoUI: nothing to grant");
        return 0;
    }
    std::string names;
    // Item ids start at element 3, so a list of five grants the last two; an id that is not
    // granted adds neither name nor comma.
    for (size_t i = 3; i < elements.size(); ++i) {
        const int id = std::atoi(elements[i].c_str());
        if (ShopGrant::grantCatalogued(id, 1)) {
            names += (names.empty() ? "" : ",") + ShopGrant::itemName(id);
        }
    }
    Toast::sharedToast()->showSystemRemind(VZLanguage::share()->getString("获得") + names);
    save->saveChristmasGift();
    return 1;
}
