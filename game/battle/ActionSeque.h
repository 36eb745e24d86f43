#pragma once

#include "engine/base/Ref.h"

#include <string>

// The combo state of one combo key ("A" attacks, "Q", "W", "E", "R" skills): the next step and
// how long the window to press it stays open.
class ActionSeque : public engine::Ref {
public:
    static ActionSeque* create();

    ActionSeque();
    ~ActionSeque() override;
    bool init();

    std::string key = "A";
    int step = 1;
    float window = 0;
    float elapsed = 0;
};
