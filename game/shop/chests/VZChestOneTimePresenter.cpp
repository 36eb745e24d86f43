/*
 * Draws the piece of a one-draw purchase. drawPieces picks it, retains it in m_piece and grants
 * it, and showPieces puts that same piece on the screen's card.
 */
#include "game/shop/chests/VZChestOneTimePresenter.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/tables/ChestData.h"
#include "game/data/hub/EquipData.h"
#include "game/shop/chests/VZChestOneTimeView.h"
#include "game/shop/chests/VZChestRewardItemPresenter.h"
#include "game/shop/chests/VZChestRewardItemView.h"

VZChestOneTimePresenter::VZChestOneTimePresenter(VZChestOneTimeView* view)
    : ChestResultPresenter(view, VZChestOneTimeView::kUiId, 1, ChestDraw::oneDrawExclusions()), m_oneTimeView(view)
{
    VZLeakUtils::share()->addClass("VZChestOneTimePresenter");
}

VZChestOneTimePresenter::~VZChestOneTimePresenter()
{
    if (m_piece) {
        m_piece->release();
    }
    VZLeakUtils::share()->removeClass("VZChestOneTimePresenter");
}

engine::Array* VZChestOneTimePresenter::getEquipByStarAndQuity(int star, int quality)
{
    return ChestDraw::pool(star, quality, m_excluded);
}

EquipData* VZChestOneTimePresenter::randomReward()
{
    ChestData* chest = getChestData();
    // The quality is drawn first, by the chest's weights, and then a piece from the pool of that
    // quality and the chest's star. A quality of 0 or less gives no piece.
    const int quality = ChestDraw::drawQuality(chest->getProbability());
    return quality > 0 ? ChestDraw::pick(getEquipByStarAndQuity(chest->getStar(), quality)) : nullptr;
}

bool VZChestOneTimePresenter::drawPieces()
{
    engine::assignRetained(m_piece, randomReward());
    // Drawing nothing counts as success; only a failed grant returns false.
    return !m_piece || ChestDraw::grant(m_piece);
}

void VZChestOneTimePresenter::showPieces()
{
    if (m_piece) {
        // Index 0 makes the card pop in without delay.
        m_oneTimeView->getRewardItem()->getPresenter()->initWith(m_piece, 0, true);
    }
}
