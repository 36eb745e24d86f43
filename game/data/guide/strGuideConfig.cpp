/*
 * Names the tables per tutorial type; type 0 names none and type 1 has no scenario table.
 */
#include "game/data/guide/strGuideConfig.h"

const strGuideConfig s_guideConfig[4] = {
    {"", "", "", false},
    {"guidestep", "guide", "", false},
    {"guidestep_new", "guide_new", "scenario", true},
    {"guidestep_stained", "guide_stained", "scenario", true},
};
