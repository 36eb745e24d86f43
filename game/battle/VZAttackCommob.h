#pragma once

#include "engine/base/Ref.h"

// The hero's buffered command: 104 a normal attack, 100 to 103 the skills; its age in seconds.
class VZAttackCommob : public engine::Ref {
public:
    static VZAttackCommob* create();

    VZAttackCommob();
    ~VZAttackCommob() override;
    bool init();

    int code = 0;
    float age = 0;
};
