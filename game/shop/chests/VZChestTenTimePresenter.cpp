/*
 * Fills the ten-draw result screen: drawPieces() makes ten draws and grants each piece, and the
 * grid then asks this class for cards over the same array. m_arrayEquips links the two halves, so
 * it has to be filled before showPieces() reloads the grid. Two flags, reset at the start of a
 * round, record whether a draw passed quality 3 by itself and whether the tenth draw was raised
 * instead.
 */
#include "game/shop/chests/VZChestTenTimePresenter.h"

#include "engine/base/Array.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/tables/ChestData.h"
#include "game/data/hub/EquipData.h"
#include "game/shop/chests/VZChestRewardItemPresenter.h"
#include "game/shop/chests/VZChestRewardItemView.h"
#include "game/shop/chests/VZChestTenTimeView.h"
#include "game/ui/views/VZGridView.h"

#include <cstdlib>

namespace {

const int kColumns = 5;
const int kRows = 2;
const int kLastDraw = ChestDraw::kTenDraws - 1;
const int kHighestPlainQuality = 3;

} // namespace

VZChestTenTimePresenter::VZChestTenTimePresenter(VZChestTenTimeView* view)
    : ChestResultPresenter(view, VZChestTenTimeView::kUiId, ChestDraw::kTenDraws, ChestDraw::tenDrawExclusions()),
      m_tenTimeView(view), m_arrayEquips(engine::Array::create())
{
    // The array is kept over the presenter's whole life, so it is retained here and released in
    // the destructor.
    m_arrayEquips->retain();
    VZLeakUtils::share()->addClass("VZChestTenTimePresenter");
}

VZChestTenTimePresenter::~VZChestTenTimePresenter()
{
    m_arrayEquips->release();
    VZLeakUtils::share()->removeClass("VZChestTenTimePresenter");
}

int VZChestTenTimePresenter::numOfColumn(VZGridView*)
{
    return kColumns;
}

int VZChestTenTimePresenter::numOfRow(VZGridView*)
{
    return kRows;
}

engine::Size VZChestTenTimePresenter::sizeOfGridItem(VZGridView*)
{
    return engine::Size(98, 140);
}

engine::Node* VZChestTenTimePresenter::nodeOfGridViewAtIndex(VZGridView*, engine::Node* node, int index)
{
    auto* card = dynamic_cast<VZChestRewardItemView*>(node);
    // The grid may hand in a node to reuse; a new card is created only when that node is not a
    // reward card.
    if (!card) {
        card = VZChestRewardItemView::create();
    }
    // With seven pieces in the array, cards 0 to 6 are filled and cards 7 to 9 are hidden without
    // reading past its end.
    const bool drawn = index < static_cast<int>(m_arrayEquips->count());
    card->setVisible(drawn);
    if (drawn) {
        card->getPresenter()->initWith(static_cast<EquipData*>(m_arrayEquips->objectAtIndex(index)), index, false);
    }
    return card;
}

void VZChestTenTimePresenter::touchItemAtIndex(VZGridView*, engine::Node*, int) {}

void VZChestTenTimePresenter::setArrayEquips(engine::Array* equips)
{
    engine::assignRetained(m_arrayEquips, equips);
}

engine::Array* VZChestTenTimePresenter::getEquipByStarAndQuity(int star, int quality)
{
    return ChestDraw::pool(star, quality, m_excluded);
}

EquipData* VZChestTenTimePresenter::randomReward(int index)
{
    ChestData* chest = getChestData();
    int quality = ChestDraw::drawQuality(chest->getProbability());
    if (quality > kHighestPlainQuality) {
        m_highQualityDrawn = true;
    }
    // The flag is updated just above, so a tenth draw that is naturally above 3 keeps its own
    // quality.
    if (index == kLastDraw && !m_highQualityDrawn && ChestDraw::isDiamondChest(chest)) {
        quality = ChestDraw::kGuaranteedQuality;
        m_guaranteeUsed = true;
    }
    return quality > 0 ? ChestDraw::pick(getEquipByStarAndQuity(chest->getStar(), quality)) : nullptr;
}

bool VZChestTenTimePresenter::drawPieces()
{
    m_arrayEquips->removeAllObjects();
    m_highQualityDrawn = false;
    m_guaranteeUsed = false;
    for (int index = 0; index < ChestDraw::kTenDraws; ++index) {
        EquipData* piece = randomReward(index);
        if (!piece) {
            continue;
        }
        // A refused grant ends the round with an empty array, so no card shows a piece.
        if (!ChestDraw::grant(piece)) {
            m_arrayEquips->removeAllObjects();
            return false;
        }
        m_arrayEquips->addObject(piece);
    }
    // The tenth piece sits at index 9 only when no draw was skipped. The remainder by 9 gives 0 to
    // 8, so the raised piece always leaves the last place.
    if (m_guaranteeUsed && static_cast<int>(m_arrayEquips->count()) == ChestDraw::kTenDraws) {
        m_arrayEquips->exchangeObjectAtIndex(kLastDraw, static_cast<unsigned int>(lrand48() % kLastDraw));
    }
    return true;
}

void VZChestTenTimePresenter::showPieces()
{
    m_tenTimeView->getGridView()->reloadData(false, true);
}
