#pragma once

#include "engine/base/Ref.h"

// One action of an AI row with its weight.
class VZAIItem : public engine::Ref {
public:
    static VZAIItem* create();

    VZAIItem();
    ~VZAIItem() override;
    bool init();

    int action = 0;
    int weight = 0;
};
