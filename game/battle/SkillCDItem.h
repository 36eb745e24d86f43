/*
 * Holds a cool-down's key and times; cooling ends when elapsed reaches duration, so a new item is
 * not cooling.
 */
#pragma once

#include "engine/base/Ref.h"

#include <string>

// A running skill cool-down.
class SkillCDItem : public engine::Ref {
public:
    static SkillCDItem* create();

    SkillCDItem();
    ~SkillCDItem() override;
    bool init();

    bool isCooling() const { return elapsed < duration; }

    float duration = 0;
    float elapsed = 0;
    std::string key;
};
