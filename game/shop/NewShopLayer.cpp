/*
 * Reports a purchase under "game_recharge", giving the product id both to the event itself and to
 * its details, where the source id goes with it.
 */
#include "game/shop/NewShopLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/common/EventInfo.h"

void NewShopLayer::trankEvent(const std::string& productId, int uiId)
{
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::String::create(productId), "recharge_id");
    details->setObject(engine::Integer::create(uiId), "ui_id");
    EventInfo("game_recharge", productId, 1).trank(details);
}
