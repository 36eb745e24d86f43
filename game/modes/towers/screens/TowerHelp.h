#pragma once

#include <string>

// Opens the rule popup (UI 304) with the localised text of the key, "↓" read as line breaks;
// nothing while the popup is open.
void showTowerHelp(const std::string& key);
