#pragma once

#include <string>
#include <vector>

// Draws from the process-wide 48-bit generator (lrand48). The generator is seeded from the
// clock once, on the first draw, so that draws in the same millisecond still differ.

// A uniform integer between a and b inclusive, in either order.
int randomBetween(int a, int b);

// randomBetween of the first two pieces of split(text, sep) read as integers; -1 with fewer.
int randomBetween(const std::string& text, const std::string& sep);

// Shuffles in place: position i swaps with a position drawn from i to the end.
void randomList(std::vector<int>& list);

// A mask for picking `picks` of `size` entries: the first picks entries (clamped to 0..size) are
// 1, the rest 0, then shuffled with randomList.
std::vector<int> randomPickMask(size_t size, int picks);

// Seeds the generator and marks it seeded, for runs that must repeat (tests, replays).
void randomSeed(long seed);
