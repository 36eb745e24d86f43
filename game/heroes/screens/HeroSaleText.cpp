/*
 * Text and stock helpers for selling from the backpack, none of which keeps state between calls.
 * sellUnits removes the units and answers how many really went, a number the caller can price and
 * pass on to showSaleToast. The toast just reports the units and coins it is given, so paying the
 * coins is up to the caller.
 */
#include "game/heroes/screens/HeroSaleText.h"

#include "engine/base/Array.h"
#include "engine/base/Integer.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/screens/HeroEquipText.h"
#include "game/heroes/HeroPanelText.h"
#include "game/ui/text/RichTextData.h"
#include "game/ui/text/Toast.h"

#include <algorithm>

namespace {

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kOrange(255, 180, 0);

} // namespace

std::string equipmentLines(ItemData* item, int level)
{
    if (!item || (item->getBigType() != 1 && item->getBigType() != 5)) {
        return "";
    }
    EquipBaseData* base = equipBaseOf(item->getID());
    if (!base) {
        return "";
    }
    // The level is applied first because the totals read below come from this same record.
    base->updateAttr(level);
    std::string lines;
    for (const auto& element : *base->getDicEquipValuesTotal()) {
        auto* value = static_cast<engine::Integer*>(element.getObject());
        lines += statLine(static_cast<int>(element.getIntKey()), value->getValue()) + "\n";
    }
    return lines;
}

int sellUnits(BackPackItemData* row, int count, bool notify)
{
    if (!DataCacheManager::shareManager()->getItemDataByID(row->getItemID())) {
        return 0;
    }
    BackPackData* pack = DataManager::shareDataManager()->getUserData()->getBackPackData();
    // What the backpack holds under the row's serial, which may be gone by now.
    auto* stored = static_cast<BackPackItemData*>(pack->getDicPackItems()->objectForKey(
        static_cast<intptr_t>(row->getMainKey())));
    // Read before the removal, which may change or drop the stored row.
    const int held = stored ? stored->getItemNum() : 0;
    // A separate request carries the count, so the caller's row keeps its own number.
    BackPackItemData* request = BackPackItemData::create();
    request->setItemID(row->getItemID());
    request->setMainKey(row->getMainKey());
    request->setItemNum(count);
    if (!pack->removeItem(request, notify)) {
        return 0;
    }
    // Asking for 10 of a row that held 4 answers 4; a row already gone gives held = 0 and so
    // answers 0.
    return std::min(count, held);
}

void addRun(engine::Array* runs, const std::string& text, const engine::Color3B& colour)
{
    RichTextData* run = RichTextData::create();
    run->text = text;
    run->color = colour;
    runs->addObject(run);
}

void showSaleToast(int itemId, int units, int coins)
{
    ItemData* item = DataCacheManager::shareManager()->getItemDataByID(itemId);
    ItemData* coin = DataCacheManager::shareManager()->getItemDataByID(1);
    engine::Array* runs = engine::Array::create();
    addRun(runs, localised("出售"), kWhite);
    // Without a record the bare id stands in for the name, in the colour of quality 0.
    addRun(runs, item ? localised(item->getName()) : std::to_string(itemId), qualityColour(item ? item->getQuality() : 0));
    addRun(runs, "x" + std::to_string(units), kRed);
    addRun(runs, localised("成功"), kWhite);
    addRun(runs, localised("获得"), kWhite);
    addRun(runs, std::to_string(coins) + (coin ? localised(coin->getName()) : std::string()), kOrange);
    Toast::sharedToast()->showRichText(runs);
}
