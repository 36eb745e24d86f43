/*
 * Stacks background, icon and count into one drop cell centred on its origin, then binds a
 * presenter that follows it on and off the stage. The count label has to be made before the
 * presenter is bound, because binding changes its font size.
 */
#include "game/battle/screens/VZItemDataView.h"

#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/battle/screens/VZItemDataPresenter.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"

VZItemDataView* VZItemDataView::create()
{
    return engine::createWithInit<VZItemDataView>();
}

VZItemDataView::VZItemDataView()
{
    VZLeakUtils::share()->addClass("VZItemDataView");
}

VZItemDataView::~VZItemDataView()
{
    if (m_presenter) {
        m_presenter->release();
    }
    VZLeakUtils::share()->removeClass("VZItemDataView");
}

bool VZItemDataView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_sprBg = createSpriteByFileName("item_black_cell.png");
    addChild(m_sprBg, 1);
    // This icon and the count of 100 are starting values; the getters give access to both nodes
    // for replacing them.
    m_sprItem = createSpriteByFileName("item_weapon.png");
    addChild(m_sprItem, 2);
    m_labNum = engine::LabelTTF::create(VZLanguage::share()->getString("100"), "Arial", byContentScale(16));
    m_labNum->setHorizontalAlignment(engine::TextHAlign::Right);
    // Anchored at the top right corner, so more digits grow to the left. The right edge sits at
    // 35.3 of the cell's half width of 40, before scaling.
    m_labNum->setAnchorPoint(engine::Point(1, 1));
    m_labNum->setPosition(engine::Point(byContentScale(35.3f), byContentScale(32)));
    addChild(m_labNum, 3);
    setContentSize(engine::Size(byContentScale(80), byContentScale(80)));
    m_presenter = VZItemDataPresenter::create(this);
    m_presenter->retain();
    m_presenter->initWithView(this);
    return true;
}

void VZItemDataView::onEnter()
{
    m_presenter->onEnter();
    engine::Layer::onEnter();
}

void VZItemDataView::onExit()
{
    m_presenter->onExit();
    engine::Layer::onExit();
}
