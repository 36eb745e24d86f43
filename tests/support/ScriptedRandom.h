#pragma once

#include <cstddef>
#include <initializer_list>

namespace qvtest {

// Scripts the process-wide generator the game's rules draw from. A test program that uses it
// answers lrand48 itself (ScriptedRandom.cpp defines it): the values pushed come first, in order,
// and once they run out the C library's generator answers again, so every other draw of the
// program is unchanged.
class ScriptedRandom {
public:
    // Values lrand48 answers next (each must be 0 or above).
    static void push(std::initializer_list<long> values);
    static void push(long value, size_t times);
    // Values pushed and not yet drawn.
    static size_t remaining();
    static void clear();

    ScriptedRandom() = delete;
};

} // namespace qvtest
