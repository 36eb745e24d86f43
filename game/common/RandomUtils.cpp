/*
 * Gives random integers, shuffles and pick masks, all drawn through drawBelow. That seeds the
 * shared generator unless randomSeed has already run, so a run that must repeat calls randomSeed
 * before its first draw.
 */
#include "game/common/RandomUtils.h"

#include "game/common/StringUtils.h"
#include "game/common/TimeUtils.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

bool s_seeded = false;

void seedOnce()
{
    if (!s_seeded) {
        randomSeed(static_cast<long>(getCurrentTime() & 0xffffffffLL));
    }
}

// A draw in [0, size).
long long drawBelow(long long size)
{
    seedOnce();
    return lrand48() % size;
}

} // namespace

void randomSeed(long seed)
{
    srand48(seed);
    s_seeded = true;
}

int randomBetween(int a, int b)
{
    // Equal bounds take no draw, so the generator's sequence does not move on.
    if (a == b) {
        return a;
    }
    // 64-bit, since the span between two ints can exceed an int. For 5 and 2, low is 2 and
    // drawBelow(4) adds 0 to 3.
    const long long low = a < b ? a : b;
    const long long high = a < b ? b : a;
    return static_cast<int>(low + drawBelow(high - low + 1));
}

int randomBetween(const std::string& text, const std::string& sep)
{
    const std::vector<std::string> pieces = split(text, sep);
    if (pieces.size() < 2) {
        return -1;
    }
    return randomBetween(std::atoi(pieces[0].c_str()), std::atoi(pieces[1].c_str()));
}

void randomList(std::vector<int>& list)
{
    const long long size = static_cast<long long>(list.size());
    for (long long i = 0; i < size; ++i) {
        std::swap(list[i], list[i + drawBelow(size - i)]);
    }
}

std::vector<int> randomPickMask(size_t size, int picks)
{
    std::vector<int> mask(size, 0);
    const size_t ones = static_cast<size_t>(std::clamp(picks, 0, static_cast<int>(size)));
    std::fill(mask.begin(), mask.begin() + static_cast<long>(ones), 1);
    randomList(mask);
    return mask;
}
