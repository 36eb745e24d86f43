/*
 * Sells the make-up list in a single purchase. The calendar screen passes the list and the reward
 * count to updateView, which fixes the price that both the text and the later payment use. onOk
 * then checks the coins, takes them, grants the rewards, saves the progress and tells the calendar
 * screen, in that order, so updateView must have run before the button is used.
 */
#include "game/shop/offers/OskraGiftDate2Layer.h"

#include "engine/core/NotificationCenter.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/shop/offers/OskraGiftConnect.h"
#include "game/shop/offers/OskraGiftWidgets.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"

#include <cstdio>

namespace {

const int kCoins = 1;

} // namespace

OskraGiftDate2Layer* OskraGiftDate2Layer::create()
{
    return engine::createWithInit<OskraGiftDate2Layer>();
}

OskraGiftDate2Layer::OskraGiftDate2Layer()
    : OskraGiftPopup("OskraGiftDate2Layer", "testRes/oskra_gift_date2.json", kUiId)
{
}

bool OskraGiftDate2Layer::init()
{
    if (!OskraGiftPopup::init()) {
        return false;
    }
    setTextString(m_rootWidget, "txt_ok", "确定");
    setTextString(m_rootWidget, "txt_cancel", "取消");
    bindButton("btn_cancel", toucheventselector(OskraGiftPopup::onClose));
    bindButton("btn_ok", toucheventselector(OskraGiftDate2Layer::onOk));
    return true;
}

void OskraGiftDate2Layer::updateView(const std::vector<AwardData>& makeUp, int rewardCount)
{
    m_makeUp = makeUp;
    m_rewardCount = rewardCount;
    m_price = OskraGiftConnect::getMakeUpPrice(makeUp);
    char text[256];
    std::snprintf(text, sizeof text, VZLanguage::share()->getString("使用%d金币补签获得圣诞派送礼品").c_str(), m_price);
    setTextValue(m_rootWidget, "txt_gift", text);
}

void OskraGiftDate2Layer::onOk(engine::Ref*, engine::ui::TouchEventType type)
{
    if (!isRelease(type)) {
        return;
    }
    DataManager* hub = DataManager::shareDataManager();
    // Too few coins end the purchase here, before anything is taken or granted.
    if (!hub->isEnoughVirNumber(kUiId, kCoins, m_price, true)) {
        return;
    }
    UserData* save = hub->getUserData();
    save->subVirNumber(kUiId, kCoins, m_price, true);
    for (const AwardData& reward : m_makeUp) {
        awardGift(reward, nullptr, true);
    }
    // The count lies one past the last index, so every index is then at or below it and reads as
    // claimed, including rewards that were not on the list.
    save->setOskraGiftIndex(m_rewardCount);
    save->updateOskraGiftData();
    UIManager::shareManager()->removeUIByID(kUiId);
    Toast::showToast(VZLanguage::share()->getString("获得全部圣诞节送的奖品").c_str());
    // Posted after the popup is removed; the calendar screen closes itself on it. No member is
    // used after the removal.
    engine::NotificationCenter::getInstance()->postNotification("OSKRA_GIFT_DATE2_OK");
}
