#pragma once

#include "engine/base/Ref.h"

// One attribute of an attribute group: its base and per-level growth, the star terms of the
// hero's up-star row and the computed value. Fields are read directly.
class VZAttrItemData : public engine::Ref {
public:
    static VZAttrItemData* create();

    int type = 0;
    float base = 0.0f;
    float growth = 0.0f;
    float starBase = 0.0f;
    float starGrowth = 0.0f;
    int value = 0;
};
