#pragma once

// The tutorial's rules for which tutorial a player gets, kept beside the data hub that applies
// them at its construction (the tutorial itself sits above the data layer).

// True when the save was restored from the cloud (settings integer "is_restore" is 1).
bool isDataRestore();

// 3 for a restored save or when an earlier version ran on this device (a stored app version),
// else 2 (a fresh install).
int getUserGuideType();
