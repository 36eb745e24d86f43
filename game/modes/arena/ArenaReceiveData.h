#pragma once

#include "engine/base/Ref.h"

#include <string>

// One entry of a period reward: reward type (1 item or currency, 2 and 3 heroes), id and count.
class ArenaReceiveData : public engine::Ref {
public:
    static ArenaReceiveData* create(int type, const std::string& id, int count);

    int type = 0;
    std::string id;
    int count = 0;
};
