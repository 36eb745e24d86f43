#pragma once

#include <string>

class TaskItemData;

// The reward helper of the activity screens: grants one reward and, with toast, announces it as
// "获得 " followed by the amount and name of coins and diamonds, or the name, "*" and the amount
// of anything else. An id (other than 1 and 2) missing from the item table, or an amount below 1,
// grants nothing. Each answers false only when the save did not keep the reward (nothing is
// announced then), so that a claim holds only with its grant.

// The reward of a daily task: item id getType(), amount getQuantity().
bool awardItem(TaskItemData* task, bool toast);
// A reward entry "id<separator>amount" (the callers pass ",").
bool awardItem(const std::string& entry, const std::string& separator, bool toast);
