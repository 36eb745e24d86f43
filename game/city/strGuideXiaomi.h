#pragma once

#include <string>

// A speaker of the tutorial's dialogues who is no hero of the catalogue: the hero id of the
// portrait and the language key of the name shown for it.
struct strGuideXiaomi {
    int heroId = 0;
    std::string nameKey;
};

extern const strGuideXiaomi s_xiaomiConfig[2];

// Whether the hero id is one of s_xiaomiConfig; the pair is handed back through the second argument.
bool isGuideXiaomi(int heroId, strGuideXiaomi& pair);
