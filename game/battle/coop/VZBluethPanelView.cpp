/*
 * Builds the frame the co-op room panels share and ties the presenter's life to the view. A
 * subclass calls initPanel first, adds its own nodes through the two helpers, and then has the
 * presenter wire the buttons. Stage entry and exit pass through here to the presenter.
 */
#include "game/battle/coop/VZBluethPanelView.h"

#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "game/battle/coop/VZBluethPanelPresenter.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/ui/widgets/CodeViewNodes.h"

VZBluethPanelView::~VZBluethPanelView()
{
    // The presenter is null when initPanel was not reached or its layer failed to initialise.
    if (m_presenter) {
        m_presenter->release();
    }
}

bool VZBluethPanelView::initPanel(VZBluethPanelPresenter* presenter, int closeZ)
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_presenter = presenter;
    m_presenter->retain();
    setContentSize(engine::Size(byContentScale(400), byContentScale(300)));
    m_backGround = pictureScale9("panle_white.png");
    m_backGround->setContentSize(engine::Size(byContentScale(400), byContentScale(300)));
    m_backGround->setPosition(pointByScale(0, 0));
    addChild(m_backGround, 1);
    m_tabBg = pictureScale9("black_line.png");
    m_tabBg->setContentSize(engine::Size(byContentScale(400), byContentScale(40)));
    // In design units the bar, 40 high and centred at 130, spans 110 to 150, the top edge of the
    // 300-high panel; the close button at x 180 likewise ends at 200, the right edge.
    m_tabBg->setPosition(pointByScale(0, 130));
    addChild(m_tabBg, 2);
    m_btnClose = addPanelButton("button_close.png", 40, 40, 180, 130, closeZ);
    return true;
}

engine::LabelTTF* VZBluethPanelView::addText(const std::string& key, float size, float x, float y, int z,
                                            const engine::Color3B& colour)
{
    return addLabel(this, VZLanguage::share()->getString(key), byContentScale(size), colour, engine::Point(0.5f, 0.5f),
                    pointByScale(x, y), z);
}

engine::ControlButton* VZBluethPanelView::addPanelButton(const char* picture, float width, float height, float x,
                                                         float y, int z)
{
    engine::ControlButton* button = engine::ControlButton::create(pictureScale9(picture));
    button->setBackgroundSpriteForState(pictureScale9(picture), engine::ControlStateHighlighted);
    button->setPreferredSize(engine::Size(byContentScale(width), byContentScale(height)));
    // The presenter swallows touches at this same priority; a larger number would put the button
    // behind it, and its taps would be lost.
    button->setTouchPriority(VZBluethPanelPresenter::kTouchPriority);
    button->setPosition(pointByScale(x, y));
    addChild(button, z);
    return button;
}

void VZBluethPanelView::onEnter()
{
    // The presenter registers for touches before the base call brings the buttons, which share its
    // priority, on stage.
    m_presenter->onEnter();
    engine::Layer::onEnter();
}

void VZBluethPanelView::onExit()
{
    m_presenter->onExit();
    engine::Layer::onExit();
}
