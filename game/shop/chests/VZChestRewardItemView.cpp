/*
 * Holds the icon and title of one reward card and leaves their content to its presenter. The view
 * owns the presenter, created in init and released in the destructor, while the presenter points
 * back without a retain, so the two do not keep each other alive. Stage events are passed on to
 * the presenter so that it can register and unregister itself.
 */
#include "game/shop/chests/VZChestRewardItemView.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/shop/chests/VZChestRewardItemPresenter.h"

namespace {

const float kTitleFontSize = 16;

} // namespace

VZChestRewardItemView* VZChestRewardItemView::create()
{
    return engine::createWithInit<VZChestRewardItemView>();
}

VZChestRewardItemView::VZChestRewardItemView()
{
    VZLeakUtils::share()->addClass("VZChestRewardItemView");
}

VZChestRewardItemView::~VZChestRewardItemView()
{
    // init can fail before the presenter is created, so there may be nothing to release.
    if (m_presenter) {
        m_presenter->release();
    }
    VZLeakUtils::share()->removeClass("VZChestRewardItemView");
}

bool VZChestRewardItemView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_presenter = new VZChestRewardItemPresenter(this);
    setContentSize(engine::Size(90, 110));
    // This icon and the title below stay until the presenter's initWith replaces them with those
    // of a piece.
    m_icon = createSpriteByFileName("item_weapon.png");
    m_icon->setPosition(2, 2);
    addChild(m_icon);
    m_title = engine::LabelTTF::create(VZLanguage::share()->getString("阿斯顿发"), "Arial",
                                       byContentScale(kTitleFontSize));
    m_title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_title->setColor(engine::Color3B(0, 230, 80));
    m_title->setPosition(0, 62.5f);
    addChild(m_title);
    return true;
}

void VZChestRewardItemView::setIcon(engine::Sprite* icon)
{
    m_icon = replaceSprite(m_icon, icon);
}

void VZChestRewardItemView::onEnter()
{
    engine::Layer::onEnter();
    m_presenter->onEnter();
}

void VZChestRewardItemView::onExit()
{
    // The reverse of onEnter: the presenter unregisters before the layer itself leaves the stage.
    m_presenter->onExit();
    engine::Layer::onExit();
}
