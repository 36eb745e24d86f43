#pragma once

#include <string>

// The tutorial's tables for one tutorial type: step, guide and scenario table (may be empty) and
// whether the step and guide tables carry their two extra columns.
struct strGuideConfig {
    std::string stepTable;
    std::string guideTable;
    std::string scenarioTable;
    bool extraColumns;
};

// Indexed by tutorial type 0 to 3.
extern const strGuideConfig s_guideConfig[4];
