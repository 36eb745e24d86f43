#pragma once

#include "engine/base/Ref.h"

#include <string>

// Temporary stand-in until the tower modes exist: of a tower mode's chest store only the check
// before a battle, which logs its reason and lets chests drop.
class EndlessChestUserData : public engine::Ref {
public:
    explicit EndlessChestUserData(int mode);
    ~EndlessChestUserData() override;

    bool checkDropChest(const std::string& reason);
    int getCheckCount() const { return m_checks; }

private:
    int m_mode;
    int m_checks = 0;
};

// The chest store of mode 5 or 6, created on first use and never destroyed; none otherwise.
EndlessChestUserData* getEndlessChestUserData(int mode);
