/*
 * Builds the popup's nodes and hands its life cycle to a presenter it retains. init() creates the
 * presenter, then the nodes, then connects the two; afterwards enter, exit and each step refresh
 * are passed on.
 */
#include "game/city/VZGuideFunctionView.h"

#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/city/VZGuideFunctionPresenter.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/guide/GuideStep.h"
#include "game/ui/widgets/CodeViewNodes.h"

namespace {

const engine::Color3B kWhite(255, 255, 255);

} // namespace

VZGuideFunctionView* VZGuideFunctionView::create()
{
    return engine::createWithInit<VZGuideFunctionView>();
}

VZGuideFunctionView::VZGuideFunctionView()
{
    VZLeakUtils::share()->addClass("VZGuideFunctionView");
}

VZGuideFunctionView::~VZGuideFunctionView()
{
    // Null when init() failed in the base class, before the presenter was created.
    if (m_presenter) {
        m_presenter->release();
    }
    VZLeakUtils::share()->removeClass("VZGuideFunctionView");
}

bool VZGuideFunctionView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_presenter = VZGuideFunctionPresenter::create(this);
    // create() returns an autoreleased object; this reference keeps it alive until the destructor.
    m_presenter->retain();
    addChildren();
    setContentSize(engine::Size(byContentScale(700), byContentScale(310)));
    // Must follow addChildren(), since the presenter fetches the OK button here and attaches its
    // handler to it.
    m_presenter->initWithView(this);
    return true;
}

void VZGuideFunctionView::addChildren()
{
    // The rising z-orders stack the nodes: panel 1, button 3, step text 4, button text 5, portrait
    // 6.
    m_bg = pictureScale9("panle_white.png");
    m_bg->setContentSize(engine::Size(byContentScale(700), byContentScale(310)));
    m_bg->setPosition(pointByScale(0, 0));
    addChild(m_bg, 1);
    m_btnClick = addButton(this, "BTN_ICON_OKIN.png", "BTN_ICON_OKIN.png", pointByScale(83.9f, -101.9f), 3);
    m_btnClick->setPreferredSize(engine::Size(byContentScale(152), byContentScale(63)));
    const std::string content = VZLanguage::share()->getString("这是一个神奇的功能");
    // Anchored at the middle of its left edge, so the text starts at -100.1 and, 365.85 wide, ends
    // near 265.8, inside the 700-wide panel around 0. The text set here stands until refreshStep()
    // replaces it.
    m_labContent = addLabel(this, content, byContentScale(24), kWhite, engine::Point(0, 0.5f),
                            pointByScale(-100.1f, 30.8f), 4);
    m_labContent->setDimensions(engine::Size(byContentScale(365.85f), byContentScale(115)));
    // A sibling of the button, not its child, so moving the button means moving this label as
    // well.
    m_labBtn = addLabel(this, VZLanguage::share()->getString("确定"), byContentScale(26), kWhite,
                        engine::Point(0.5f, 0.5f), pointByScale(83.9f, -101.3f), 5);
    m_sprimgRole = addSprite(this, "newhead.png", pointByScale(-226, -3.5f), 6);
}

void VZGuideFunctionView::onEnter()
{
    // The presenter sets the button's touch priority before the base class does its own enter
    // work.
    m_presenter->onEnter();
    engine::Layer::onEnter();
}

void VZGuideFunctionView::onExit()
{
    m_presenter->onExit();
    engine::Layer::onExit();
}

void VZGuideFunctionView::refreshStep(GuideStep* step)
{
    m_presenter->refreshUI(step->getDecPanel());
}
