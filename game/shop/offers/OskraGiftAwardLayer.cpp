/*
 * Grants a reward and displays the outcome in one step. After init has set up the button,
 * updateView lets awardGift fill a dictionary with a message and an icon name, which then feed the
 * text, the toast and showIcon. Since the grant happens inside updateView, it must be called once
 * per claim, on a popup whose widgets are already loaded.
 */
#include "game/shop/offers/OskraGiftAwardLayer.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/widgets/ImageView.h"
#include "game/common/VZLanguage.h"
#include "game/shop/offers/OskraGiftWidgets.h"
#include "game/ui/text/Toast.h"

namespace {

const int kLastItemId = 100000;

} // namespace

OskraGiftAwardLayer* OskraGiftAwardLayer::create()
{
    return engine::createWithInit<OskraGiftAwardLayer>();
}

OskraGiftAwardLayer::OskraGiftAwardLayer()
    : OskraGiftPopup("OskraGiftAwardLayer", "testRes/oskra_gift_award.json", kUiId)
{
}

bool OskraGiftAwardLayer::init()
{
    if (!OskraGiftPopup::init()) {
        return false;
    }
    setTextString(m_rootWidget, "txt_ok", "确定");
    bindButton("btn_ok", toucheventselector(OskraGiftPopup::onClose));
    return true;
}

void OskraGiftAwardLayer::updateView(const AwardData& reward)
{
    engine::Dictionary* result = engine::Dictionary::create();
    awardGift(reward, result, true);
    const std::string text = VZLanguage::share()->getString("获得") + " " + result->valueForKey("message")->getString();
    setTextValue(m_rootWidget, "txt_gift", text);
    Toast::showToast(text.c_str());
    // Ids up to 100000 show their amount; for a higher id the number is blanked.
    setTextValue(m_rootWidget, "txt_num", reward.id <= kLastItemId ? reward.amount : "");
    showIcon(result->valueForKey("icon")->getString(), reward.type == 0);
}

void OskraGiftAwardLayer::showIcon(const std::string& icon, bool asFrame)
{
    auto* picture = dynamic_cast<engine::ui::ImageView*>(m_rootWidget->seekWidgetByName("img_gift"));
    if (!picture || icon.empty()) {
        return;
    }
    // Rewards of type 0 may name a sprite frame from a loaded atlas, so the cache is asked first
    // and a plain file is the fallback. Other types load directly as a texture and get no item
    // cell behind or over them.
    if (!asFrame) {
        picture->loadTexture(icon);
        return;
    }
    const bool frame = engine::SpriteFrameCache::getInstance()->isSpriteFrameAvailable(icon);
    picture->loadTexture(icon, frame ? engine::ui::UI_TEX_TYPE_PLIST : engine::ui::UI_TEX_TYPE_LOCAL);
    engine::ui::ImageView* cell = engine::ui::ImageView::create();
    cell->loadTexture("item_black_cell.png");
    cell->setPosition(picture->getPosition());
    picture->getParent()->addChild(cell, 1);
    if (engine::ui::Widget* number = m_rootWidget->seekWidgetByName("txt_num")) {
        number->setPosition(picture->getPosition() + engine::Point(10, 22));
    }
}
