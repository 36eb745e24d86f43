/*
 * Assembles the item preview and offers showItem() as a one-call way to open it for an item id and
 * a count. initWithObject() stacks the background, lower panel, upper panel and unequip button at
 * rising depths, then creates the presenter, whose text area lies above them all. The content
 * comes later, when initEquipData() is called on that presenter. The layer claims the touches
 * offered to it, and the presenter's own registration ends on exit or, at the latest, in the
 * destructor.
 */
#include "game/heroes/screens/VZItemDataInfoView.h"

#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/screens/VZItemDataInfoDownView.h"
#include "game/heroes/screens/VZItemDataInfoPresenter.h"
#include "game/heroes/screens/VZItemDataInfoUpView.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

VZItemDataInfoView* VZItemDataInfoView::create(engine::Ref* object)
{
    auto* view = new VZItemDataInfoView();
    if (!view->initWithObject(object)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

VZItemDataInfoView* VZItemDataInfoView::showItem(int itemId, int count, engine::Ref* object)
{
    // The manager returns its wrapper object, from which screenOf() takes the view; null means
    // there is nothing to fill.
    VZItemDataInfoView* view = screenOf<VZItemDataInfoView>(UIManager::shareManager()->showUIById(kUiId, object));
    if (!view) {
        return nullptr;
    }
    // A temporary row with only id and count set; it survives this function because the presenter
    // retains it.
    BackPackItemData* row = BackPackItemData::create();
    row->setItemID(itemId);
    row->setItemNum(count);
    view->getPresenter()->initEquipData(row);
    // The item shown here is not taken from a worn slot, so the button and its separate label are
    // both hidden.
    view->getBtnUnequip()->setVisible(false);
    view->getLabUnequip()->setVisible(false);
    return view;
}

VZItemDataInfoView::VZItemDataInfoView()
{
    VZLeakUtils::share()->addClass("VZItemDataInfoView");
}

VZItemDataInfoView::~VZItemDataInfoView()
{
    if (m_presenter) {
        // Covers a view that was created but never entered the scene, for which onExit() never
        // ran; it must precede the release.
        m_presenter->stopTouches();
        m_presenter->release();
    }
    VZLeakUtils::share()->removeClass("VZItemDataInfoView");
}

bool VZItemDataInfoView::initWithObject(engine::Ref* object)
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(engine::Size(byContentScale(306), byContentScale(400)));
    m_backGround = createSpriteByFileName("common/ui_common_BG11.png");
    m_backGround->setPosition(0, 0);
    addChild(m_backGround, 1);
    m_itemInfoUp = VZItemDataInfoUpView::create();
    m_itemInfoDown = VZItemDataInfoDownView::create();
    // Both panels are required, since the presenter reaches through them without checking when a
    // row is shown.
    if (!m_itemInfoUp || !m_itemInfoDown) {
        return false;
    }
    m_itemInfoUp->setPosition(0, byContentScale(73));
    addChild(m_itemInfoUp, 3);
    m_itemInfoDown->setPosition(0, byContentScale(-107.3f));
    addChild(m_itemInfoDown, 2);
    m_btnUnequip = engine::ControlButton::create();
    for (engine::ControlState state : {engine::ControlStateNormal, engine::ControlStateHighlighted}) {
        // Each state gets its own sprite of the same picture, so pressing does not change the
        // background.
        m_btnUnequip->setBackgroundSpriteForState(createScale9spriteByFileName("botton_black.png"), state);
    }
    m_btnUnequip->setPreferredSize(engine::Size(byContentScale(90), byContentScale(54)));
    m_btnUnequip->setPosition(0, byContentScale(-156));
    addChild(m_btnUnequip, 4);
    // The caption is a sibling of the button, not its child, so hiding one does not hide the
    // other.
    m_labUnequip = engine::LabelTTF::create(localised("卸下"), "Arial", byContentScale(18));
    m_labUnequip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_labUnequip->setColor(engine::Color3B(240, 0, 0));
    m_labUnequip->enableStroke(engine::Color3B(0, 0, 0), 1);
    m_labUnequip->setPosition(0, byContentScale(-156));
    addChild(m_labUnequip, 5);
    m_presenter = VZItemDataInfoPresenter::create(this);
    if (!m_presenter) {
        return false;
    }
    // Balances the release in the destructor and keeps the presenter beyond the autorelease pool.
    m_presenter->retain();
    // An opener that passes an object gets priority -1; without one the layer uses 2, the number
    // the presenter also registers with. Priority and swallowing are set before touch is enabled,
    // so registration starts with both in place.
    setTouchPriority(object ? -1 : 2);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void VZItemDataInfoView::onExit()
{
    engine::Layer::onExit();
    m_presenter->onExit();
}

bool VZItemDataInfoView::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // Claiming each touch, together with swallowing, keeps it from reaching what lies behind the
    // preview.
    return true;
}
