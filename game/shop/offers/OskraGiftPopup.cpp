/*
 * Sets up the frame that the calendar's popups share and closes them by UI id. The constructor
 * stores the layout file and id, then init() adds the dimming layer and wires the close button.
 * Handlers receive the whole touch and use isRelease() to act only at its end.
 */
#include "game/shop/offers/OskraGiftPopup.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Color4B.h"
#include "engine/scene/LayerColor.h"
#include "game/ui/screens/UIManager.h"

namespace {

const uint8_t kDimOpacity = 50;

} // namespace

OskraGiftPopup::OskraGiftPopup(const std::string& className, const std::string& layoutFile, int uiId)
    : WidgetLayer(className)
    , m_uiId(uiId)
{
    m_layoutFile = layoutFile;
    m_modal = true;
}

bool OskraGiftPopup::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    // Order -1 draws the dimming layer behind the popup's own widgets.
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity)), -1);
    bindButton("btn_close", toucheventselector(OskraGiftPopup::onClose));
    return true;
}

void OskraGiftPopup::bindButton(const std::string& name, engine::ui::SEL_TouchEvent handler)
{
    // A layout without that button is accepted and leaves the handler unbound.
    if (engine::ui::Widget* button = m_rootWidget->seekWidgetByName(name)) {
        button->addTouchEventListener(this, handler);
    }
}

bool OskraGiftPopup::isRelease(engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect("close.mp3", false);
    }
    return type == engine::ui::TOUCH_EVENT_ENDED;
}

void OskraGiftPopup::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (isRelease(type)) {
        UIManager::shareManager()->removeUIByID(m_uiId);
    }
}
