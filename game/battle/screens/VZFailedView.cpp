/*
 * Builds the fail screen from its layout and settles which kind of revive it offers. init() binds
 * the presenter and then calls initAdBtn(), which may put a question to the host; the answer
 * returns as a notification to onAdEventCallBack(). From there the path ends in initReliveBtn() or
 * initWatchADBtn(), and both hand over to the presenter's own initAdBtn() once m_btnWatchAd is
 * settled. Widgets are looked up by name on each call instead of being cached, so a getter gives
 * null for a widget that has left the layout.
 */
#include "game/battle/screens/VZFailedView.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchGroup.h"
#include "game/battle/screens/ResultLayout.h"
#include "game/battle/screens/VZFailedPresenter.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/ShopHooks.h"
#include "game/host/InterfaceManager.h"

namespace {

const char* const kLayout = "newRes/ui/UI_jiesuan_shibai.json";
const char* const kAdEnable = "EVENT_AD_ENABLE_CALLBACK";
const int kEndModeType = 3;

bool endMode()
{
    return DataManager::shareDataManager()->getCurrentMissionType() == kEndModeType;
}

// Skips a null label, which is what the getters below return when the layout lacks the name or has
// a widget of another type there.
void setLabel(engine::ui::Label* label, const char* key)
{
    if (label) {
        label->setText(VZLanguage::share()->getString(key));
    }
}

} // namespace

VZFailedView* VZFailedView::create()
{
    return engine::createWithInit<VZFailedView>();
}

VZFailedView::VZFailedView()
{
    VZLeakUtils::share()->addClass("VZFailedView");
}

VZFailedView::~VZFailedView()
{
    // The host may not have answered yet, so the observer from initAdBtn() can still be
    // registered; a later notification would then reach a destroyed view.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Null when init() failed before the presenter was made.
    if (m_presenter) {
        m_presenter->release();
    }
    VZLeakUtils::share()->removeClass("VZFailedView");
}

bool VZFailedView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_root = addResultLayout(this, kLayout, m_uiLayer);
    if (!m_root) {
        return false;
    }
    m_presenter = VZFailedPresenter::create(this);
    // Balanced by the release in the destructor, which keeps the presenter alive as long as the
    // view.
    m_presenter->retain();
    const engine::Size panel = m_root->getContentSize();
    setLabel(getLabQuit(), "退出");
    if (endMode()) {
        getSprDiamond()->setVisible(false);
        getLabMoney()->setVisible(false);
        setLabel(getLabRelife(), "换人");
    }
    setContentSize(engine::Size(byContentScale(panel.width), byContentScale(panel.height)));
    // Has to come before initAdBtn(): without a network that call runs straight through to the
    // presenter's initAdBtn(), which must already know its view.
    m_presenter->initWithView(this);
    initAdBtn();
    return true;
}

void VZFailedView::onEnter()
{
    m_presenter->onEnter();
    engine::Layer::onEnter();
}

void VZFailedView::onExit()
{
    m_presenter->onExit();
    engine::Layer::onExit();
}

engine::ui::Widget* VZFailedView::widget(const char* name) const
{
    return m_root ? m_root->seekWidgetByName(name) : nullptr;
}

engine::ui::Button* VZFailedView::getBtnQuit() const
{
    return dynamic_cast<engine::ui::Button*>(widget("BTN_tuichu"));
}

engine::ui::Button* VZFailedView::getBtnRelife() const
{
    return dynamic_cast<engine::ui::Button*>(widget("BTN_fuhuo"));
}

engine::ui::Label* VZFailedView::getLabQuit() const
{
    return dynamic_cast<engine::ui::Label*>(widget("LAB_tuichu"));
}

engine::ui::Label* VZFailedView::getLabRelife() const
{
    return dynamic_cast<engine::ui::Label*>(widget("LAB_fuhuo"));
}

engine::ui::Label* VZFailedView::getLabMoney() const
{
    return dynamic_cast<engine::ui::Label*>(widget("LAB_money"));
}

engine::ui::Widget* VZFailedView::getSprDiamond() const
{
    return widget("IMG_gem");
}

// The video is offered only when the host says one can be shown.
void VZFailedView::initAdBtn()
{
    if (endMode()) {
        return;
    }
    // Offline there is no answer to wait for, so the diamond revive is set up at once.
    if (!InterfaceManager::isNetConnect()) {
        initReliveBtn();
        return;
    }
    // Registered before the question is asked, so an answer sent from inside isAdBuyEnable() is
    // not missed.
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(VZFailedView::onAdEventCallBack), kAdEnable, nullptr);
    InterfaceManager::isAdBuyEnable();
}

void VZFailedView::onAdEventCallBack(engine::Ref* answer)
{
    // One answer is enough. If the observer stayed, a second answer could add another video
    // button.
    engine::NotificationCenter::getInstance()->removeObserver(this, kAdEnable);
    const auto* details = dynamic_cast<engine::Dictionary*>(answer);
    const auto* available = details ? dynamic_cast<engine::Integer*>(details->objectForKey("re")) : nullptr;
    engine::ui::Button* revive = getBtnRelife();
    // The video button takes over the parent, position and z-order of the revive button, so it
    // must be made before initWatchADBtn() removes that one.
    if (available && available->getValue() == 1 && revive && revive->getParent()) {
        m_btnWatchAd = ShopHooks::shared().createVideoButton("You_lose",
            static_cast<engine::ui::Widget*>(revive->getParent()), revive->getPosition(), revive->getZOrder());
    }
    // Still null when "re" is missing or not 1, when there is no revive button to replace, or when
    // the hook returned no button; each case falls back to diamonds.
    if (m_btnWatchAd) {
        initWatchADBtn();
    } else {
        initReliveBtn();
    }
}

void VZFailedView::initReliveBtn()
{
    setLabel(getLabRelife(), "复活");
    // Display text for the price in VZFailedPresenter::kRevivePrice; the two must change together.
    setLabel(getLabMoney(), "10");
    m_presenter->initAdBtn();
}

void VZFailedView::initWatchADBtn()
{
    // Both pointers are fetched before anything is removed, and the label goes first: were it a
    // child of the button, removing the button first could free it before its turn.
    for (engine::ui::Widget* gone : {static_cast<engine::ui::Widget*>(getLabRelife()),
             static_cast<engine::ui::Widget*>(getBtnRelife())}) {
        if (gone) {
            gone->removeFromParent();
        }
    }
    setLabel(getLabMoney(), "0");
    m_presenter->initAdBtn();
}
