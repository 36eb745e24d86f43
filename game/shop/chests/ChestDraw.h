#pragma once

#include <functional>
#include <vector>

namespace engine {
class Array;
} // namespace engine

class ChestData;
class EquipData;

// The rules the chest screens share: a quality drawn by the chest's weights (lrand48), then one
// piece of the chest's star and that quality, uniformly among the equipment outside the drawing
// screen's excluded id ranges; the price of one or ten draws, paid only once the chest is known
// to give a piece for every quality it can draw.
class ChestDraw {
public:
    struct IdRange {
        int first;
        int last;
    };
    using Exclusions = std::vector<IdRange>;

    static constexpr int kTenDraws = 10;
    static constexpr int kGuaranteedQuality = 4;

    // Ids a single draw never gives, and the ids a ten-draw never gives (those and 10001-10050).
    static const Exclusions& oneDrawExclusions();
    static const Exclusions& tenDrawExclusions();

    // A 1-based quality: the first position at which the running total of the weights exceeds
    // lrand48() % their sum (1 when the list runs out first). 0, without a draw, for weights that
    // cannot be drawn from (none above 0, or a negative one).
    static int drawQuality(const std::vector<int>& weights);
    static bool isDrawable(const std::vector<int>& weights);
    // The EquipData of every cached piece of the star and quality outside the ranges, in the
    // cache's order.
    static engine::Array* pool(int star, int quality, const Exclusions& excluded);
    // lrand48() % count over the pool; nothing for an empty pool.
    static EquipData* pick(engine::Array* pool);
    // Sets the piece's count to 1 and puts it into the backpack; false when the save did not keep it.
    static bool grant(EquipData* piece);

    // Whether the chest gives a piece for every quality it can draw (and, for the guarantee of a
    // ten-draw from a diamond chest, for quality 4); when not, logs why and tells the player.
    static bool canOpen(ChestData* chest, const Exclusions& excluded, bool ten);
    // The chest can open and the player holds the price of one or ten draws; a shortfall shows
    // the currency offer (checkUiId is the source the offer reports).
    static bool canBuy(ChestData* chest, int draws, int checkUiId, const Exclusions& excluded);
    // Takes the price (recorded with spendUiId) and runs the draw's grants in one transaction of
    // the save, then counts the draws for the daily task and the achievements. False, with
    // nothing paid, granted or counted and the player told, when the transaction was not kept.
    static bool payAndGrant(ChestData* chest, int draws, int spendUiId, const std::function<bool()>& grants);

    static int priceOf(ChestData* chest, int draws);
    static bool isDiamondChest(ChestData* chest);
    // The coin or the diamond icon for the chest's price.
    static const char* priceIcon(ChestData* chest);

    ChestDraw() = delete;
};
