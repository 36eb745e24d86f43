/*
 * Copies a backpack row and its item record into the labels and icon of the preview's upper panel.
 * initPackItemData() stores the row and calls fill(), and the backpack notification calls fill()
 * again on the same row while the panel is in the scene. The view owns this presenter and forwards
 * its own enter and exit, which bound the subscription. The row is retained here, the view is not.
 */
#include "game/heroes/screens/VZItemDataInfoUpPresenter.h"

#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/heroes/ItemStarHelpers.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/screens/VZItemDataInfoUpView.h"
#include "game/heroes/screens/VZItemDataInfoView.h"
#include "game/ui/screens/UIManager.h"

VZItemDataInfoUpPresenter* VZItemDataInfoUpPresenter::create(VZItemDataInfoUpView* view)
{
    auto* presenter = new VZItemDataInfoUpPresenter();
    if (!presenter->initWithView(view)) {
        delete presenter;
        return nullptr;
    }
    presenter->autorelease();
    return presenter;
}

VZItemDataInfoUpPresenter::VZItemDataInfoUpPresenter()
{
    VZLeakUtils::share()->addClass("VZItemDataInfoUpPresenter");
}

VZItemDataInfoUpPresenter::~VZItemDataInfoUpPresenter()
{
    // Releases the kept row; inside a destructor the virtual call resolves to this class's own
    // setter.
    setPackItemData(nullptr);
    VZLeakUtils::share()->removeClass("VZItemDataInfoUpPresenter");
}

bool VZItemDataInfoUpPresenter::initWithView(VZItemDataInfoUpView* view)
{
    m_view = view;
    // The close button must already exist, so the view creates this presenter at the end of its
    // init().
    m_view->getBtnClose()->addTargetWithActionForControlEvents(
        this, cccontrol_selector(VZItemDataInfoUpPresenter::onClose), engine::ControlEventTouchUpInside);
    return true;
}

void VZItemDataInfoUpPresenter::onEnter()
{
    // The callback captures this, so the observer must be removed in onExit() or it could run on a
    // destroyed presenter.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref*) { fill(); }, "EVENT_BACKPACK_UPDATE", nullptr);
}

void VZItemDataInfoUpPresenter::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void VZItemDataInfoUpPresenter::setPackItemData(BackPackItemData* row)
{
    engine::assignRetained(m_row, row);
}

void VZItemDataInfoUpPresenter::initPackItemData(BackPackItemData* row)
{
    setPackItemData(row);
    fill();
}

void VZItemDataInfoUpPresenter::fill()
{
    ItemData* item = m_row ? DataCacheManager::shareManager()->getItemDataByID(m_row->getItemID()) : nullptr;
    // A backpack update can arrive before a row has been set, and a row's item may have no record;
    // either way the panel keeps what it shows.
    if (!item) {
        return;
    }
    engine::Sprite* icon = m_view->getSprItem();
    // Only the frame is taken from the temporary sprite, so the icon node keeps its position and
    // drawing order.
    icon->setDisplayFrame(createSpriteByFileName(item->getIcon())->displayFrame());
    addItemStar(item->getID(), icon);
    m_view->getLabItemName()->setColor(qualityColour(item->getQuality()));
    m_view->getLabItemName()->setString(localised(item->getName()));
    m_view->getLabPrice()->setString(std::to_string(DataManager::shareDataManager()->getSellPrice(m_row)));
    m_view->getLabNum()->setString(std::to_string(m_row->getItemNum()));
    m_view->getLabNumTitle()->setString(localised("数量") + ":");
    m_view->getLabPriceTitle()->setString(localised("单价") + ":");
    // Comes last because the titles have just been rewritten and the values are placed from their
    // measured widths.
    m_view->placeValues();
}

void VZItemDataInfoUpPresenter::onClose(engine::Ref*, engine::ControlEvent)
{
    // Removing the screen may release the view and this presenter with it, so no member is used
    // after the call.
    UIManager::shareManager()->removeUIByID(VZItemDataInfoView::kUiId);
}
