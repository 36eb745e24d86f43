#pragma once

#include <string>

// Two numbers of a catalogue text "first;second" (a reward, a price kind and price).
struct strSepData {
    int first = 0;
    int second = 0;

    // Reads the first two ";"-pieces as leading decimal integers; false (the pair unchanged) with
    // fewer than two pieces.
    bool init(const std::string& text);
};
