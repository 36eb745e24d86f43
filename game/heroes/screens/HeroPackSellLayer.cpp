/*
 * Sells backpack equipment in bulk by quality. initViewData() makes one ObjectData per quality,
 * holding the quality in m_first, the ticked state in m_second and the widget key in m_third. Each
 * checkbox change copies the boxes into those records, and onSellEvent() reads only the records. A
 * successful sale ends with one toast, one payout and one backpack notification before the screen
 * closes; otherwise a toast gives the reason and the screen stays open.
 */
#include "game/heroes/screens/HeroPackSellLayer.h"

#include "engine/base/Array.h"
#include "engine/widgets/Label.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/screens/HeroPack.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/screens/HeroSaleText.h"
#include "game/heroes/screens/ObjectData.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

namespace {

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kOrange(255, 180, 0);
// Consumables of this sub type are never bulk-sold.
const int kKeptSubType = 4;

void toastOne(const std::string& key)
{
    engine::Array* runs = engine::Array::create();
    addRun(runs, localised(key), kRed);
    Toast::sharedToast()->showRichText(runs);
}

} // namespace

HeroPackSellLayer* HeroPackSellLayer::create()
{
    return engine::createWithInit<HeroPackSellLayer>();
}

HeroPackSellLayer::HeroPackSellLayer()
    : WidgetLayer("HeroPackSellLayer")
{
    m_layoutFile = "Hero_Pack_Sell.json";
    m_modal = true;
    // The options array is held for the layer's whole life and released in the destructor.
    engine::assignRetained(m_options, engine::Array::create());
}

HeroPackSellLayer::~HeroPackSellLayer()
{
    m_options->release();
}

bool HeroPackSellLayer::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_close", true, this,
                                          toucheventselector(HeroPackSellLayer::closeLayer));
    WidgetUtils::btnAddTouchEventListener(m_rootWidget, "btn_sell", true, this,
                                          toucheventselector(HeroPackSellLayer::onSellEvent));
    // Comes after the base init() because it looks up the checkboxes under m_rootWidget.
    initViewData();
    return true;
}

void HeroPackSellLayer::initViewData()
{
    // Cleared first so that a repeated call does not list a quality twice.
    m_options->removeAllObjects();
    const struct {
        int quality;
        const char* key;
    } options[] = {{1, "white"}, {2, "green"}, {3, "blue"}};
    for (const auto& option : options) {
        m_options->addObject(ObjectData::create(option.quality, 0, option.key, "", 0, 0));
        if (engine::ui::CheckBox* box = checkBoxOf(option.key)) {
            box->addEventListenerCheckBox(this, checkboxselectedeventselector(HeroPackSellLayer::onCheckChange));
        }
    }
}

engine::ui::CheckBox* HeroPackSellLayer::checkBoxOf(const std::string& key) const
{
    // Gives null when the layout has no such checkbox or the widget is of another type; both
    // callers check for it. The key "white" leads to "chk_white".
    return dynamic_cast<engine::ui::CheckBox*>(m_rootWidget->seekWidgetByName("chk_" + key));
}

void HeroPackSellLayer::onCheckChange(engine::Ref*, engine::ui::CheckBoxEventType type)
{
    if (type == engine::ui::CHECKBOX_STATE_EVENT_SELECTED) {
        playEffect("click.mp3");
    }
    showChangeInfo();
}

void HeroPackSellLayer::showChangeInfo()
{
    // All boxes are read again instead of just the changed one, so the records match the screen
    // after any event. A missing box counts as not ticked.
    for (engine::Ref* object : *m_options) {
        auto* option = static_cast<ObjectData*>(object);
        engine::ui::CheckBox* box = checkBoxOf(option->m_third);
        option->m_second = box && box->getSelectedState() ? 1 : 0;
    }
}

bool HeroPackSellLayer::checkboxSelect() const
{
    for (engine::Ref* object : *m_options) {
        if (static_cast<ObjectData*>(object)->m_second) {
            return true;
        }
    }
    return false;
}

void HeroPackSellLayer::closeLayer(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("close.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

void HeroPackSellLayer::onSellEvent(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type != engine::ui::TOUCH_EVENT_ENDED) {
        return;
    }
    playEffect("click.mp3");
    if (!checkboxSelect()) {
        toastOne("请选择品质");
        return;
    }
    // One new array serves all the qualities, so the loops do not walk the backpack's own list
    // while sellUnits() changes it.
    engine::Array* items = HeroPack::allItems();
    engine::Array* runs = engine::Array::create();
    long long total = 0;
    for (engine::Ref* object : *m_options) {
        auto* option = static_cast<ObjectData*>(object);
        if (!option->m_second) {
            continue;
        }
        int units = 0;
        for (engine::Ref* entry : *items) {
            auto* row = static_cast<BackPackItemData*>(entry);
            ItemData* item = DataCacheManager::shareManager()->getItemDataByID(row->getItemID());
            // Rows without item data are passed over, since their quality is unknown.
            if (!item || item->getQuality() != option->m_first || item->getSubType() == kKeptSubType) {
                continue;
            }
            // The unit price is read while the row still has its units.
            const int price = DataManager::shareDataManager()->getSellPrice(row);
            const int sold = sellUnits(row, row->getItemNum(), false);
            units += sold;
            // Widened before multiplying, so that a large price times count does not overflow an
            // int. Two rows sold as 1 at 30 and 3 at 50 add 30 + 150 = 180 to the total and 4 to
            // the units.
            total += static_cast<long long>(price) * sold;
        }
        if (units > 0) {
            // The toast reuses the caption from the layout, such as "txt_green_tip", and falls
            // back to the bare key.
            auto* label = dynamic_cast<engine::ui::Label*>(m_rootWidget->seekWidgetByName("txt_" + option->m_third + "_tip"));
            addRun(runs, label ? label->getStringValue() : option->m_third, qualityColour(option->m_first));
            addRun(runs, "x" + std::to_string(units) + " , ", kRed);
        }
    }
    // A quality adds its runs only if units were sold, so an empty list means that no sale took
    // place and nothing is to be paid.
    if (runs->count() == 0) {
        toastOne("无任何物品出售");
        return;
    }
    addRun(runs, localised("成功"), kWhite);
    addRun(runs, localised("获得"), kWhite);
    addRun(runs, std::to_string(total), kOrange);
    Toast::sharedToast()->showRichText(runs);
    DataManager::shareDataManager()->getUserData()->addVirNumber(1, total, true);
    // The rows were sold with false as the last argument of sellUnits(), and the notification is
    // sent once here, after the whole sale.
    DataManager::shareDataManager()->getUserData()->getBackPackData()->removeItemNotification();
    UIManager::shareManager()->removeUIByID(kUiId);
}
