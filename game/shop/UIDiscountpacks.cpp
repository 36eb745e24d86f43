/*
 * Grants the discount pack from the remote setting's text, marks it as bought and reports the
 * purchase. RemoveNoUi does the grant alone, and RemoveUi wraps it with the event and the closing
 * of the screen.
 */
#include "game/shop/UIDiscountpacks.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/storage/UserDefault.h"
#include "game/common/EventInfo.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/data/DataManager.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/Toast.h"
#include "game/ui/UIManager.h"

#include <cstdlib>

namespace {

const char* const kBoughtKey = "Discountpacks";

} // namespace

std::string UIDiscountpacks::RemoveNoUi(const std::string& productId, bool)
{
    Log::sharedLog()->logInfo(3, "===UIDiscountpacks::RemoveNoUi(%s)", productId.c_str());
    const std::vector<std::string> fields = split(DataManager::shareDataManager()->getDiscountpacks(), ";");
    std::string message;
    // Rewards lie between the two leading and the two trailing fields: with 7 fields, i runs over
    // 2, 3 and 4. Writing i + 2 rather than size() - 2 keeps a short text from wrapping the
    // unsigned size.
    for (size_t i = 2; i + 2 < fields.size(); ++i) {
        const std::vector<std::string> reward = split(fields[i], ",");
        const int id = std::atoi(reward[0].c_str());
        const std::string count = reward.size() > 1 ? reward[1] : "";
        if (ShopGrant::grantCatalogued(id, std::atoi(count.c_str()))) {
            message += ShopGrant::itemName(id) + "x" + count + "、";
        }
    }
    Toast::sharedToast()->showSystemRemind(message);
    engine::UserDefault::getInstance()->setIntegerForKey(kBoughtKey, 1);
    engine::UserDefault::getInstance()->flush();
    return fields.size() > 1 ? fields[1] : "";
}

void UIDiscountpacks::trankEvent(const std::string& productId, int uiId)
{
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::Integer::create(uiId), "ui_id");
    EventInfo("game_discount_pack", productId, 1).trank(details);
}

void UIDiscountpacks::RemoveUi(const std::string& productId, bool flag)
{
    Log::sharedLog()->logInfo(3, "===UIDiscountpacks::RemoveUi(%s)", productId.c_str());
    // The event carries the product id returned from the setting, not the argument.
    trankEvent(RemoveNoUi(productId, flag), getSourceId());
    UIManager::shareManager()->removeUIByID(kUiId);
}
