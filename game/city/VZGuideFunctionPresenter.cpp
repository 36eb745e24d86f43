/*
 * Runs the popup's text, its OK button and its hold on touches for the view that owns it. create()
 * registers the presenter for touches at once, while initWithView() connects the button later,
 * when the view has built it. The view then forwards its enter, exit and step refresh here; exit
 * ends the touch registration.
 */
#include "game/city/VZGuideFunctionPresenter.h"

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "game/city/GuideLayer.h"
#include "game/city/GuideManager.h"
#include "game/city/VZGuideFunctionView.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/CodeViewNodes.h"
#include "game/ui/screens/UIManager.h"

namespace {

engine::TouchDispatcher* touches()
{
    return engine::Director::getInstance()->getTouchDispatcher();
}

} // namespace

VZGuideFunctionPresenter* VZGuideFunctionPresenter::create(VZGuideFunctionView* view)
{
    auto* presenter = new VZGuideFunctionPresenter();
    // A plain pointer without a retain: the view holds the presenter, so a reference back would
    // keep both alive for good.
    presenter->m_view = view;
    presenter->autorelease();
    // The last argument makes a claimed touch stop here, so targets of lower priority don't
    // receive it.
    touches()->addTargetedDelegate(presenter, GuideLayer::kTouchPriority, true);
    return presenter;
}

VZGuideFunctionPresenter::VZGuideFunctionPresenter()
{
    VZLeakUtils::share()->addClass("VZGuideFunctionPresenter");
}

VZGuideFunctionPresenter::~VZGuideFunctionPresenter()
{
    VZLeakUtils::share()->removeClass("VZGuideFunctionPresenter");
}

void VZGuideFunctionPresenter::initWithView(VZGuideFunctionView* view)
{
    m_view = view;
    onRelease(view->getBtnClick(), this, cccontrol_selector(VZGuideFunctionPresenter::onClick));
}

void VZGuideFunctionPresenter::refreshUI(const std::string& key)
{
    m_view->getLabContent()->setString(VZLanguage::share()->getString(key));
}

void VZGuideFunctionPresenter::onEnter()
{
    m_view->getBtnClick()->setTouchPriority(GuideLayer::kTouchPriority);
}

void VZGuideFunctionPresenter::onExit()
{
    touches()->removeDelegate(this);
}

void VZGuideFunctionPresenter::onClick(engine::Ref*, engine::ControlEvent)
{
    // Closed before the step advances, so that a popup the next step opens under the same id isn't
    // the one removed. The removal may release the view and with it this presenter, so no member
    // may be used after it.
    UIManager::shareManager()->removeUIByID(VZGuideFunctionView::kUiId);
    GuideManager::shareManager()->nextStep();
}

bool VZGuideFunctionPresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}
