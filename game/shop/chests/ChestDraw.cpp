/*
 * Decides what a chest can give, draws it and books the payment. The intended path is canBuy,
 * which proves that the possible qualities have pieces and that the price is held, then
 * payAndGrant, whose callback does the drawing with drawQuality, pool, pick and grant. The same
 * exclusion list has to go to the check and to the draw, otherwise a quality that passed the check
 * could meet an empty pool.
 */
#include "game/shop/chests/ChestDraw.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/common/Log.h"
#include "game/common/VZLanguage.h"
#include "game/data/tables/ChestData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/hub/EquipData.h"
#include "game/data/hub/SaveTransaction.h"
#include "game/data/hub/UserData.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/text/Toast.h"

#include <cstdlib>
#include <numeric>
#include <string>

namespace {

const int kCoins = 1;
const int kDiamonds = 2;
const int kChestTask = 19;
const int kCoinChestAchievement = 7;
const int kDiamondChestAchievement = 8;

// Both ends of a range belong to it: {6000, 6050} excludes 6050 but not 6051.
bool excludedId(int id, const ChestDraw::Exclusions& excluded)
{
    for (const ChestDraw::IdRange& range : excluded) {
        if (id >= range.first && id <= range.last) {
            return true;
        }
    }
    return false;
}

bool refuse(ChestData* chest, const std::string& reason)
{
    Log::sharedLog()->logInfo(3, "ChestDraw: chest %d cannot be opened: %s", chest->getID(), reason.c_str());
    Toast::showToast(VZLanguage::share()->getString("宝箱暂时无法开启").c_str());
    return false;
}

} // namespace

const ChestDraw::Exclusions& ChestDraw::oneDrawExclusions()
{
    static const Exclusions ranges = {{6000, 6050}, {6441, 6450}};
    return ranges;
}

const ChestDraw::Exclusions& ChestDraw::tenDrawExclusions()
{
    static const Exclusions ranges = {{6000, 6050}, {6441, 6450}, {10001, 10050}};
    return ranges;
}

// {0, 5, 0} can be drawn from; {}, {0, 0} and {5, -1} cannot. This guards drawQuality against a
// modulo by zero and against a running total that falls.
bool ChestDraw::isDrawable(const std::vector<int>& weights)
{
    for (int weight : weights) {
        if (weight < 0) {
            return false;
        }
    }
    // The 0LL start makes the sum a long long, so large weights do not overflow an int.
    return std::accumulate(weights.begin(), weights.end(), 0LL) > 0;
}

int ChestDraw::drawQuality(const std::vector<int>& weights)
{
    if (!isDrawable(weights)) {
        return 0;
    }
    const long long sum = std::accumulate(weights.begin(), weights.end(), 0LL);
    // r lies between 0 and sum - 1. With weights {50, 30, 20} and r = 65 the running total goes
    // 50, 80 and passes r at the second entry, so the quality is 2. An entry of weight 0 does not
    // raise the total and so is not chosen.
    const long long r = lrand48() % sum;
    long long total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (total > r) {
            return static_cast<int>(i) + 1;
        }
    }
    return 1;
}

// Walks the whole equipment cache on every call. Star and id are tested on the table row first, so
// that an EquipData is built only for the rows that pass; the quality is read from that built
// piece.
engine::Array* ChestDraw::pool(int star, int quality, const Exclusions& excluded)
{
    engine::Array* pieces = engine::Array::create();
    for (const auto& element : *DataCacheManager::shareManager()->getDicEquipBaseDataCache()) {
        const auto* base = static_cast<EquipBaseData*>(element.getObject());
        if (base->getStar() != star || excludedId(base->getID(), excluded)) {
            continue;
        }
        EquipData* piece = EquipData::create();
        piece->initWithID(base->getID());
        if (piece->getQuality() == quality) {
            pieces->addObject(piece);
        }
    }
    return pieces;
}

// The empty test comes before the modulo, which would otherwise divide by zero.
EquipData* ChestDraw::pick(engine::Array* pool)
{
    if (pool->empty()) {
        return nullptr;
    }
    return static_cast<EquipData*>(pool->objectAtIndex(static_cast<unsigned int>(lrand48() % pool->count())));
}

bool ChestDraw::grant(EquipData* piece)
{
    piece->setItemNum(1);
    return ShopGrant::grantItem(piece->getID(), 1);
}

// Run before any payment, so that a draw cannot come up empty after the price is gone.
bool ChestDraw::canOpen(ChestData* chest, const Exclusions& excluded, bool ten)
{
    if (!chest) {
        return false;
    }
    const std::vector<int> weights = chest->getProbability();
    if (!isDrawable(weights)) {
        return refuse(chest, "its weights sum to nothing above 0 or hold a negative one");
    }
    // Only qualities with a weight above 0 need a piece. Weights {0, 70, 30} demand pieces of
    // quality 2 and 3 but none of quality 1.
    for (size_t i = 0; i < weights.size(); ++i) {
        const int quality = static_cast<int>(i) + 1;
        if (weights[i] > 0 && pool(chest->getStar(), quality, excluded)->empty()) {
            return refuse(chest, "no equipment of its star has quality " + std::to_string(quality));
        }
    }
    // The guaranteed quality is checked apart from the weights, because a ten-draw may need it
    // even where its own weight is 0.
    if (ten && isDiamondChest(chest) && pool(chest->getStar(), kGuaranteedQuality, excluded)->empty()) {
        return refuse(chest, "no equipment of its star has the guaranteed quality " +
                                 std::to_string(kGuaranteedQuality));
    }
    return true;
}

// The chest is checked before the money, so a chest that cannot open does not lead the player to
// the currency offer.
bool ChestDraw::canBuy(ChestData* chest, int draws, int checkUiId, const Exclusions& excluded)
{
    if (!canOpen(chest, excluded, draws == kTenDraws)) {
        return false;
    }
    return DataManager::shareDataManager()->isEnoughVirNumber(checkUiId, chest->getVirtualType(), priceOf(chest, draws),
                                                              true, 0);
}

bool ChestDraw::payAndGrant(ChestData* chest, int draws, int spendUiId, const std::function<bool()>& grants)
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    // The price goes first and && skips the grants when it cannot be taken. A false from either
    // side makes the whole transaction count as not kept.
    if (!SaveTransaction::run([&] {
            return save->subVirNumber(spendUiId, chest->getVirtualType(), priceOf(chest, draws), true) && grants();
        })) {
        Log::sharedLog()->logInfo(3, "ChestDraw: the draw of chest %d was not kept, nothing paid or drawn", chest->getID());
        Toast::showToast(VZLanguage::share()->getString("数据保存失败").c_str());
        return false;
    }
    // Counted only after the transaction was kept, so a failed draw does not advance the task or
    // the achievements. A ten-draw counts as 10; a chest priced in another currency counts for the
    // task alone.
    save->finishTask(kChestTask, std::to_string(draws));
    if (chest->getVirtualType() == kCoins) {
        save->dealAchievementsCountData(kCoinChestAchievement, draws);
    } else if (chest->getVirtualType() == kDiamonds) {
        save->dealAchievementsCountData(kDiamondChestAchievement, draws);
    }
    return true;
}

// Exactly ten draws cost the ten-draw price; any other count gets the single price, without
// multiplying.
int ChestDraw::priceOf(ChestData* chest, int draws)
{
    return draws == kTenDraws ? chest->getTenPrice() : chest->getOnePrice();
}

bool ChestDraw::isDiamondChest(ChestData* chest)
{
    return chest->getVirtualType() == kDiamonds;
}

const char* ChestDraw::priceIcon(ChestData* chest)
{
    return isDiamondChest(chest) ? "common/ui_common_PIC01.png" : "common/ui_common_PIC02.png";
}
