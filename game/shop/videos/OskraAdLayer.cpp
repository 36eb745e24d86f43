/*
 * Runs a timed advertisement screen from countdown to reward. init builds the widgets with the
 * close button hidden, setAdData picks the length and starts the count, and tick, driven by the
 * wrapper, lowers it until the button may show. onClose then grants the reward if the form has
 * one, posts the finish event and removes the screen. Without a setAdData call the countdown never
 * starts and the screen cannot be closed by its button.
 */
#include "game/shop/videos/OskraAdLayer.h"

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/TouchGroup.h"
#include "game/common/JsonConfig.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetUtils.h"

namespace {

const char* const kLayout = "newRes/ui/oskra_ad.json";
// The one mode value without a reward; setAdData treats any other value as rewarded.
const int kShortForm = 1;
const int kShortSeconds = 5;
const int kRewardedSeconds = 15;
const int kRewardDiamonds = 10;
// The item id handed to ShopGrant, both for the grant and for the name in the message.
const int kDiamonds = 2;
const int kTouchPriority = 1;

} // namespace

OskraAdLayer* OskraAdLayer::create()
{
    return engine::createWithInit<OskraAdLayer>();
}

void OskraAdLayer::startOpenAd(int mode)
{
    // The screen is looked up by UI id, so the UI must be opened before this call; otherwise the
    // mode is dropped.
    if (OskraAdLayer* ad = screenOf<OskraAdLayer>(UIManager::shareManager()->getUIObject(kUiId))) {
        ad->setAdData(mode);
    }
}

OskraAdLayer::OskraAdLayer()
{
    VZLeakUtils::share()->addClass("OskraAdLayer");
}

OskraAdLayer::~OskraAdLayer()
{
    VZLeakUtils::share()->removeClass("OskraAdLayer");
}

bool OskraAdLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayout);
    if (!root) {
        return false;
    }
    m_root = root;
    m_widgets = engine::ui::TouchGroup::create();
    m_widgets->addWidget(root);
    const engine::Size layout = root->getContentSize();
    // Moves the layout by half its size so that its middle lies on this layer's origin; the
    // wrapper then puts that origin at the middle of the window.
    root->setPosition(-layout.width / 2, -layout.height / 2);
    addChild(m_widgets);
    m_time = dynamic_cast<engine::ui::Label*>(root->seekWidgetByName("txt_time"));
    m_close = root->seekWidgetByName("btn_close");
    WidgetUtils::btnAddTouchEventListener(root, "btn_close", false, this, toucheventselector(OskraAdLayer::onClose));
    WidgetUtils::btnAddTouchEventListener(root, "img_down", false, this,
                                          toucheventselector(OskraAdLayer::onDownClicked));
    // Must come after m_time and m_close are looked up, because fitWindow moves and resets both.
    fitWindow(root);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// The background fills the window, the partner picture keeps to the left edge and the countdown
// and close button to the upper right corner.
void OskraAdLayer::fitWindow(engine::ui::Widget* root)
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size layout = root->getContentSize();
    // Half the difference between window and layout, the distance from a layout edge to the window
    // edge. A window 1136 wide with a layout 960 wide gives dx = 88: the left picture moves 88 to
    // the left and the corner widgets 88 to the right. A window smaller than the layout gives a
    // negative value and moves them inwards.
    const float dx = (window.width - layout.width) / 2;
    const float dy = (window.height - layout.height) / 2;
    if (engine::ui::Widget* background = root->seekWidgetByName("img_bg")) {
        // In the same example the background is stretched by 1136 / 960, about 1.18; the two axes
        // scale separately, so its proportions may change.
        background->setScaleX(window.width / layout.width);
        background->setScaleY(window.height / layout.height);
    }
    if (engine::ui::Widget* picture = root->seekWidgetByName("img_left")) {
        picture->setPositionX(picture->getPositionX() - dx);
    }
    for (engine::ui::Widget* corner : {m_close, static_cast<engine::ui::Widget*>(m_time)}) {
        if (corner) {
            corner->setPosition(corner->getPositionX() + dx, corner->getPositionY() + dy);
        }
    }
    if (m_close) {
        // Hidden and untouchable until tick ends the countdown.
        m_close->setVisible(false);
        m_close->setTouchEnabled(false);
    }
    if (m_time) {
        m_time->setText("");
    }
    if (engine::ui::Widget* store = root->seekWidgetByName("img_down")) {
        store->setTouchEnabled(true);
    }
}

// The label stays empty until the first whole second has passed, as only tick writes to it.
void OskraAdLayer::setAdData(int mode)
{
    m_counting = true;
    m_rewarded = mode != kShortForm;
    m_seconds = m_rewarded ? kRewardedSeconds : kShortSeconds;
    m_gathered = 0;
}

// Adds up frame times and takes one step per gathered second. For mode 1 the label shows 4, 3, 2,
// 1, 0 after seconds 1 to 5, and the next step swaps it for the close button.
void OskraAdLayer::tick(float dt)
{
    if (!m_counting) {
        return;
    }
    m_gathered += dt;
    if (m_gathered < 1) {
        return;
    }
    if (m_seconds < 1) {
        // Stops further ticks, so the swap happens once per countdown.
        m_counting = false;
        m_mayClose = true;
        if (m_time) {
            m_time->setVisible(false);
        }
        if (m_close) {
            m_close->setVisible(true);
            m_close->setTouchEnabled(true);
        }
        return;
    }
    --m_seconds;
    // The rest above one second is dropped, so a single long frame counts as one step, however
    // long it was.
    m_gathered = 0;
    if (m_time) {
        m_time->setText(std::to_string(m_seconds));
    }
}

bool OskraAdLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // Claims the touch wherever it lands; with swallowing switched on in init, layers below do not
    // get it.
    return true;
}

void OskraAdLayer::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    // m_mayClose is checked here as well as through the button's touch state, so no reward is
    // given before the countdown has ended.
    if (type != engine::ui::TOUCH_EVENT_ENDED || !m_mayClose) {
        return;
    }
    if (m_rewarded) {
        if (ShopGrant::grantItem(kDiamonds, kRewardDiamonds)) {
            Toast::sharedToast()->showSystemRemind(VZLanguage::share()->getString("获得") +
                                                   ShopGrant::itemName(kDiamonds) + "x" +
                                                   getFormateNumString(kRewardDiamonds));
        } else {
            Toast::sharedToast()->showSystemRemind(VZLanguage::share()->getString("数据保存失败"));
        }
        AdUIManager* ads = AdUIManager::sharedManager();
        // Outside the grant's branches: the video counts as watched even when the diamonds could
        // not be saved.
        ads->setAdWatchCount(ads->getAdWatchCount() + 1);
    }
    // Posted while the screen is still registered; the removal comes last because nothing here may
    // use the object afterwards.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_OSKRA_AD_FINISH");
    UIManager::shareManager()->removeUIByID(kUiId);
}

// Works during the countdown too, and neither pauses nor ends it.
void OskraAdLayer::onDownClicked(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        InterfaceManager::openUrl(readGameJson("partner_store_url"));
    }
}
