/*
 * Shows one backpack row and sells a chosen number of its units. attachData() stores the row and
 * fills the widgets, the stepper buttons move m_chosen, and onSell() sells that many, pays the
 * coins and then either closes the screen or refreshes it. The row is held with a reference of the
 * layer's own, and m_chosen is capped to the row's count whenever updateNum() redraws it.
 */
#include "game/heroes/screens/HeroPackEquipInfoLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/common/Log.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/tables/ItemData.h"
#include "game/data/heroes/ItemStarHelpers.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/screens/HeroSaleText.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <algorithm>

HeroPackEquipInfoLayer* HeroPackEquipInfoLayer::create()
{
    return engine::createWithInit<HeroPackEquipInfoLayer>();
}

HeroPackEquipInfoLayer::HeroPackEquipInfoLayer()
    : WidgetLayer("HeroPackEquipInfoLayer")
{
    // Set before init() runs the base init(), since the button lookups after it already need
    // m_rootWidget.
    m_layoutFile = "Hero_Pack_Equip_Info.json";
    m_modal = true;
}

HeroPackEquipInfoLayer::~HeroPackEquipInfoLayer()
{
    // Setting null gives back the reference that the layer holds on its row.
    setPackItemData(nullptr);
}

BackPackItemData* HeroPackEquipInfoLayer::getPackItemData()
{
    return m_row;
}

void HeroPackEquipInfoLayer::setPackItemData(BackPackItemData* row)
{
    engine::assignRetained(m_row, row);
}

bool HeroPackEquipInfoLayer::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    const struct {
        const char* name;
        engine::ui::SEL_TouchEvent handler;
    } buttons[] = {{"btn_close", toucheventselector(HeroPackEquipInfoLayer::onClose)},
                   {"btn_sell", toucheventselector(HeroPackEquipInfoLayer::onSell)},
                   {"btn_sub", toucheventselector(HeroPackEquipInfoLayer::onReduce)},
                   {"btn_add", toucheventselector(HeroPackEquipInfoLayer::onAdd)},
                   {"btn_max", toucheventselector(HeroPackEquipInfoLayer::onMax)}};
    for (const auto& button : buttons) {
        WidgetUtils::btnAddTouchEventListener(m_rootWidget, button.name, true, this, button.handler);
    }
    return true;
}

void HeroPackEquipInfoLayer::attachData(engine::Ref* data)
{
    auto* row = dynamic_cast<BackPackItemData*>(data);
    if (!row) {
        return;
    }
    setPackItemData(row);
    updateData();
    // The stars are added here and not in updateData(), which runs again after a partial sale.
    addItemStar(m_rootWidget->seekWidgetByName("img_equip"), row->getItemID());
}

void HeroPackEquipInfoLayer::updateData()
{
    Log* log = Log::sharedLog();
    if (!m_row) {
        log->logInfo(3, "HeroPackEquipInfoLayer::updateData()  - m_pPackItemData = NULL");
        return;
    }
    const int id = m_row->getItemID();
    log->logInfo(3, "HeroPackEquipInfoLayer::updateData()  - %d - 1", id);
    ItemData* item = DataCacheManager::shareManager()->getItemDataByID(id);
    if (!item) {
        log->logInfo(3, "HeroPackEquipInfoLayer::updateData()  - %d,pItemData = NULL", id);
        return;
    }
    // A description of "0" marks an item without text; the equipment lines are then the whole
    // description.
    std::string description = item->getDesc() == "0" ? std::string() : localised(item->getDesc());
    log->logInfo(3, "HeroPackEquipInfoLayer::updateData()  - %d - 10", id);
    description += equipmentLines(item, m_row->getLV());
    // The icon needs a nested dictionary because it carries a second value beside its name, while
    // the text widgets take plain strings.
    engine::Dictionary* image = engine::Dictionary::create();
    image->setObject(engine::String::create(item->getIcon()), "img");
    image->setObject(engine::Integer::create(1), "img_t");
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(image, "img_equip");
    data->setObject(engine::String::create(localised(item->getName())), "txt_name");
    data->setObject(engine::String::create(std::to_string(DataManager::shareDataManager()->getSellPrice(m_row))),
                    "txt_price_num");
    data->setObject(engine::String::create(std::to_string(m_row->getItemNum())), "txt_num");
    data->setObject(engine::String::create(description), "txt_des");
    WidgetUtils::attachChildData(m_rootWidget, data);
    log->logInfo(3, "HeroPackEquipInfoLayer::updateData()  - %d  -20", id);
    updateNum();
}

void HeroPackEquipInfoLayer::updateNum()
{
    // The count may have shrunk since the choice was made: after selling 4 of 6 units only 2
    // remain, so a choice of 4 drops to 2.
    if (m_row && m_row->getItemNum() < m_chosen) {
        m_chosen = m_row->getItemNum();
    }
    setChildText(m_rootWidget, "txt_sell_num", std::to_string(m_chosen));
}

bool HeroPackEquipInfoLayer::released(engine::ui::TouchEventType type, const char* sound)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect(sound);
    }
    // The sound belongs to the press and the action to the release, so handlers must call this for
    // each touch event, before they test anything else.
    return type == engine::ui::TOUCH_EVENT_ENDED;
}

void HeroPackEquipInfoLayer::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (released(type, "close.mp3")) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

void HeroPackEquipInfoLayer::onAdd(engine::Ref*, engine::ui::TouchEventType type)
{
    if (released(type) && m_row) {
        // Stops at the row's count: with 3 units, a choice of 3 stays at 3.
        m_chosen = std::min(m_chosen + 1, m_row->getItemNum());
        updateNum();
    }
}

void HeroPackEquipInfoLayer::onReduce(engine::Ref*, engine::ui::TouchEventType type)
{
    if (released(type)) {
        // The choice never steps below one unit, and this needs no row.
        m_chosen = std::max(m_chosen - 1, 1);
        updateNum();
    }
}

void HeroPackEquipInfoLayer::onMax(engine::Ref*, engine::ui::TouchEventType type)
{
    if (released(type) && m_row) {
        m_chosen = m_row->getItemNum();
        updateNum();
    }
}

void HeroPackEquipInfoLayer::onSell(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!released(type) || !m_row) {
        return;
    }
    BackPackItemData* row = m_row;
    // This extra reference keeps the row readable for the price, the id and the toast, even if
    // m_row should change during the sale.
    row->retain();
    // Taken before the sale, because the row's own count can no longer tell afterwards whether
    // everything went.
    const int before = row->getItemNum();
    const int sold = sellUnits(row, m_chosen, true);
    // The payout follows the units really sold, not the number chosen; nothing sold means no coins
    // and no toast.
    if (sold > 0) {
        const int total = DataManager::shareDataManager()->getSellPrice(row) * sold;
        DataManager::shareDataManager()->getUserData()->addVirNumber(1, total, true);
        showSaleToast(row->getItemID(), sold, total);
    }
    const bool wholeRow = sold > 0 && sold >= before;
    row->release();
    // Selling 5 of 5 closes the screen, while selling 2 of 5 redraws it with the remaining units.
    // The row was released above because neither branch uses the local pointer again.
    if (wholeRow) {
        UIManager::shareManager()->removeUIByID(kUiId);
    } else {
        updateData();
    }
}
