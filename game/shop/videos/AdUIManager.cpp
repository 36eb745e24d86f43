/*
 * Carries a rewarded video from its button to the payout. The create methods build a button only
 * for a placement that is due and remember it; a press records the pending placement and hands it
 * to the host. The host's answer returns through onAdFinish or onAdError, which act only when the
 * name equals the pending one. A finished video is counted first, because the new count selects
 * the reward row and decides whether the daily limit is reached.
 */
#include "game/shop/videos/AdUIManager.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/String.h"
#include "engine/platform/GLView.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/videos/ADPlaceMent.h"
#include "game/shop/videos/ADReward.h"
#include "game/shop/videos/ADUi.h"
#include "game/shop/videos/AdUserData.h"
#include "game/shop/videos/FreeVideoReward.h"
#include "game/shop/videos/FreeVideoRewardUI.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/animation/ArmatureDataExt.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetCreate.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char* const kCaptionSpec = ",20,185,255,158,1,1";
const float kCaptionSize = 20;

void post(const char* name, const std::string& placement)
{
    engine::NotificationCenter::getInstance()->postNotification(name, engine::String::create(placement));
}

} // namespace

AdUIManager* AdUIManager::sharedManager()
{
    // Built on first use and not deleted here, so the buttons can keep this object as their
    // listener.
    static AdUIManager* manager = new AdUIManager();
    return manager;
}

AdUIManager::AdUIManager()
{
    VZLeakUtils::share()->addClass("AdUIManager");
}

AdUIManager::~AdUIManager()
{
    VZLeakUtils::share()->removeClass("AdUIManager");
    setADBtn(nullptr);
}

void AdUIManager::setADBtn(engine::Node* button)
{
    // The button is held by reference, so onAdFinish can still use it after its screen has let it
    // go.
    engine::assignRetained(m_adBtn, button);
}

bool AdUIManager::buttonFor(const std::string& name, engine::Node* parent, ButtonLook& plan)
{
    // The order matters: getADPlacement fills the placement whose remaining videos and look id the
    // later checks read. After a false result the plan may be partly filled and is not to be used.
    if (!parent || !getADPlacement(name, plan.placement) ||
        AdUserData::sharedManager()->getADPlaceRemainTime(plan.placement) < 1 ||
        !getADUi(plan.placement.adUiId, plan.look)) {
        return false;
    }
    plan.images = split(plan.look.resImage, ";");
    // Both create methods read entries 0 and 1 unchecked. A look with one image gets an empty
    // second name, and further pieces are dropped.
    plan.images.resize(2);
    return true;
}

std::string AdUIManager::caption(const ADPlaceMent& placement, const ADUi& look)
{
    std::string text = VZLanguage::share()->getString(look.resTxt);
    if (placement.showTime != 0) {
        char count[32];
        // Shows the number of the video about to be watched: after 2 of 5 the caption ends in
        // "(3/5)". The text is made once, when the button is built.
        std::snprintf(count, sizeof count, "(%d/%d)", AdUserData::sharedManager()->getADPlaceWatchTime(placement) + 1,
                      placement.showTime);
        text += count;
    }
    return text;
}

void AdUIManager::addArmature(const ADUi& look, engine::Node* button, const engine::Point& centre, int z)
{
    const std::vector<std::string> parts = split(look.resAni, ";");
    if (look.resAni.empty() || parts.size() < 2) {
        return;
    }
    ArmatureDataExt data(parts[0], parts[1], "");
    // When the armature cannot be loaded, the button simply stays without an animation.
    if (engine::Armature* armature = data.load()) {
        armature->setPosition(centre);
        armature->getAnimation()->playWithIndex(0);
        button->addChild(armature, z);
    }
}

void AdUIManager::remember(const std::string& placement, engine::Node* button)
{
    // The name and the button change together, since onAdFinish compares this name before it
    // removes the held button. Only the latest button is tracked.
    m_placeCreateID = placement;
    setADBtn(button);
}

engine::ui::Button* AdUIManager::createUIButton(const std::string& name, engine::ui::Widget* parent,
                                                const engine::Point& position, int z)
{
    ButtonLook plan;
    if (!buttonFor(name, parent, plan)) {
        return nullptr;
    }
    // The placement's name becomes the widget's name, which onTouchUIButton reads back to start
    // the right video.
    engine::ui::Button* button = WidgetCreate::createButton(true, name, z, position, plan.images[0], plan.images[1], "");
    button->addTouchEventListener(this, toucheventselector(AdUIManager::onTouchUIButton));
    parent->addChild(button);
    const engine::Size size = button->getContentSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    if (!plan.look.resTxt.empty()) {
        if (engine::ui::Label* label = WidgetCreate::createLabel(size, "", z, centre, kCaptionSpec, caption(plan.placement, plan.look))) {
            button->addChild(label);
        }
    }
    addArmature(plan.look, button, centre, z);
    remember(name, button);
    return button;
}

engine::ControlButton* AdUIManager::createControlButton(const std::string& name, engine::Node* parent,
                                                        const engine::Point& position, int z)
{
    ButtonLook plan;
    if (!buttonFor(name, parent, plan)) {
        return nullptr;
    }
    engine::ControlButton* button = engine::ControlButton::create();
    button->setZoomOnTouchDown(false);
    // onTouchControlButton takes the placement from this name.
    button->setName(name);
    engine::Size size;
    const engine::ControlState states[] = {engine::ControlStateNormal, engine::ControlStateHighlighted};
    for (size_t i = 0; i < 2; ++i) {
        if (!plan.images[i].empty()) {
            engine::Scale9Sprite* background = createScale9spriteByFileName(plan.images[i]);
            button->setBackgroundSpriteForState(background, states[i]);
            // The last image present decides the size: with both given, the pressed one sets the
            // button's size and the centre used for caption and armature.
            size = background->getContentSize();
        }
    }
    button->setPreferredSize(size);
    button->setPosition(position);
    // The video starts when the finger lifts inside the button; dragging off it first starts
    // nothing.
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(AdUIManager::onTouchControlButton),
                                                engine::ControlEventTouchUpInside);
    parent->addChild(button, z);
    const engine::Point centre(size.width / 2, size.height / 2);
    if (!plan.look.resTxt.empty()) {
        // The font size is divided by the view's scale factor: at a factor of 2, size 20 becomes
        // 10.
        engine::LabelTTF* label = engine::LabelTTF::create(
            caption(plan.placement, plan.look), "Arial", kCaptionSize / engine::GLView::getInstance()->getContentScaleFactor());
        label->setColor(engine::Color3B(255, 255, 255));
        label->setPosition(centre);
        button->addChild(label, z);
    }
    addArmature(plan.look, button, centre, z);
    remember(name, button);
    return button;
}

void AdUIManager::startVideo(const std::string& placement)
{
    // The pending state is set before the host is called, so an answer that arrives during the
    // call already finds its placement. In the reverse order that answer would be ignored and the
    // manager would stay marked as busy.
    m_ading = true;
    m_placeWatchingID = placement;
    InterfaceManager::startAdBuy(placement);
}

// A button starts the video of its own placement (its name), whichever button was built last.
void AdUIManager::onTouchUIButton(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect("select.mp3", false);
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        // Only a completed touch starts the video; a cancelled one has no effect beyond the sound.
        startVideo(static_cast<engine::Node*>(sender)->getName());
    }
}

void AdUIManager::onTouchControlButton(engine::Ref* sender, engine::ControlEvent)
{
    engine::SimpleAudioEngine::getInstance()->playEffect("select.mp3", false);
    startVideo(static_cast<engine::Node*>(sender)->getName());
}

void AdUIManager::watchAgain()
{
    // Uses the name of the built button because onAdFinish and onAdError clear the watching one.
    startVideo(m_placeCreateID);
}

void AdUIManager::onAdStart(const std::string& placement)
{
    Log::sharedLog()->logInfo(1, "AdUIManager::onAdStart(%s)", placement.c_str());
}

void AdUIManager::onAdError(const std::string& placement, bool toast)
{
    // A report about another placement leaves the pending video and its state untouched.
    if (placement != m_placeWatchingID) {
        return;
    }
    m_ading = false;
    m_placeWatchingID.clear();
    if (toast) {
        Toast::sharedToast()->showSystemRemind(VZLanguage::share()->getString("暂无可观看视频"));
    }
}

void AdUIManager::onAdFinish(const std::string& name)
{
    Log::sharedLog()->logInfo(1, "AdUIManager::onAdFinish(%s)", name.c_str());
    // The pending name is cleared at the end, so a repeated report of the same video no longer
    // matches and is not paid twice.
    if (name != m_placeWatchingID) {
        return;
    }
    m_ading = false;
    ADPlaceMent placement;
    if (getADPlacement(name, placement)) {
        AdUserData* counts = AdUserData::sharedManager();
        // Counting comes before the payout: the day's first video must read as 1, which getReward
        // maps to row 0, while a count of 0 would pay nothing.
        counts->watchADPlace(placement);
        if (placement.rewardType != 0) {
            const int watched = counts->getADPlaceWatchTime(placement);
            const bool limitReached = placement.showTime != 0 && watched >= placement.showTime;
            if (limitReached) {
                // A button of another placement may have been built since, and that one must stay.
                // With a limit of 3, the third video removes the button.
                if (m_adBtn && m_placeCreateID == name) {
                    m_adBtn->removeFromParentAndCleanup(true);
                    setADBtn(nullptr);
                }
                post("EVENT_AD_WATCH_MAX", name);
            }
            payReward(placement, watched, limitReached);
        }
        // Posted after the payout, so listeners run once the reward has been handled, and also for
        // placements that pay none.
        post("EVENT_AD_WATCH_FINISH", name);
    }
    m_placeWatchingID.clear();
}

void AdUIManager::payReward(const ADPlaceMent& placement, int watched, bool limitReached)
{
    ADReward reward;
    ADRewardItem item;
    // The checks run left to right, as the draw needs the row and the count needs the drawn item.
    // Any failure ends with a log entry, no grant and no popup.
    if (!getReward(placement, watched, reward) || !reward.getItem(item) || item.count <= 0) {
        Log::sharedLog()->logInfo(1, "AdUIManager: no reward for %s video %d", placement.name.c_str(), watched);
        return;
    }
    const int id = std::atoi(item.type.c_str());
    // Granted before the popup opens, so the reward does not depend on the screen being shown.
    addSource(id, item.count);
    auto* popup = dynamic_cast<FreeVideoRewardUI*>(UIManager::shareManager()->showUIById(FreeVideoReward::kUiId, nullptr));
    if (popup) {
        // The last argument is true while another video is left: after 2 of 3 it is true, after 3
        // of 3 false, and without a limit it is always true.
        popup->getScreen()->updateUI(id, item.count, !limitReached);
    }
}

void AdUIManager::addSource(int id, int count)
{
    ShopGrant::grantCatalogued(id, count);
}
