/*
 * Runs a chest result screen from the first draw to closing, with the draw itself left to the
 * subclass. Drawing and showing are separate steps: drawPieces runs while the save can still
 * refuse, and showPieces follows once the pieces are certain. The view's badge, price label and
 * icon must exist before initWith, which fills them in.
 */
#include "game/shop/chests/ChestResultPresenter.h"

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/data/tables/ChestData.h"
#include "game/shop/chests/ChestResultView.h"
#include "game/shop/chests/VZChestRewardItemPresenter.h"
#include "game/ui/screens/UIManager.h"

#include <string>

namespace {

const int kTouchPriority = 1;

} // namespace

// The exclusions are held by reference, so the list has to outlive the presenter; the static lists
// of ChestDraw do.
ChestResultPresenter::ChestResultPresenter(ChestResultView* view, int uiId, int draws,
                                           const ChestDraw::Exclusions& excluded)
    : m_excluded(excluded), m_view(view), m_uiId(uiId), m_draws(draws)
{
}

ChestResultPresenter::~ChestResultPresenter()
{
    if (m_chest) {
        m_chest->release();
    }
}

void ChestResultPresenter::tick(float) {}

// Returning true claims the touch, and the registration in onEnter swallows it, so it does not
// travel on to delegates behind this one.
bool ChestResultPresenter::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void ChestResultPresenter::ccTouchMoved(engine::Touch*, engine::TouchEvent*) {}

void ChestResultPresenter::ccTouchEnded(engine::Touch*, engine::TouchEvent*) {}

void ChestResultPresenter::ccTouchCancelled(engine::Touch*, engine::TouchEvent*) {}

void ChestResultPresenter::setChestData(ChestData* chest)
{
    engine::assignRetained(m_chest, chest);
}

// Each call must be matched by one onExit, which removes the touch delegate and pops the scroll
// view lock pushed here.
void ChestResultPresenter::onEnter()
{
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
    UIManager::shareManager()->pushCurScrollViewUnEnable();
}

void ChestResultPresenter::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    UIManager::shareManager()->popUnEnableScrollView();
}

bool ChestResultPresenter::initWith(ChestData* chest)
{
    setChestData(chest);
    showPrice(chest);
    if (!drawPieces()) {
        return false;
    }
    showPieces();
    return true;
}

void ChestResultPresenter::showPrice(ChestData* chest)
{
    m_view->setPriceIcon(createSpriteByFileName(ChestDraw::priceIcon(chest)));
    m_view->getBadge()->setVisible(ChestDraw::isDiamondChest(chest));
    m_view->getLabPrice()->setString(std::to_string(ChestDraw::priceOf(chest, m_draws)));
}

void ChestResultPresenter::onBuyAgain(engine::Ref*, engine::ControlEvent)
{
    if (!m_chest || !ChestDraw::canBuy(m_chest, m_draws, kCheckUiId, m_excluded)) {
        return;
    }
    // The lambda runs inside the transaction after the price was taken. The old cards are told to
    // hide before drawPieces, and its result decides whether payment and pieces are kept together.
    const bool kept = ChestDraw::payAndGrant(m_chest, m_draws, kSpendUiId, [this] {
        engine::NotificationCenter::getInstance()->postNotification(VZChestRewardItemPresenter::kRewardAction);
        return drawPieces();
    });
    // When the draw was not kept, payAndGrant has already told the player and no new cards appear.
    if (kept) {
        showPieces();
    }
}

void ChestResultPresenter::onClose(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->removeUIByID(m_uiId);
}
