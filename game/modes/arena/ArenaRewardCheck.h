#pragma once

#include <string>

// The period reward text of the account server, kept only as far as it can be trusted: entries
// "1,id,amount" of a known item or currency with 1 <= amount <= kMaxArenaRewardAmount (items
// above id 99: kMaxArenaRewardItems) and "2,id,1" of a known hero, every field plain decimal
// digits. Every other entry is dropped with a log line; the kept ones are joined by ";". More than
// kMaxArenaRewardEntries kept entries are refused whole (logged): the claim screen lays out no
// more than that on its panel, and a longer list is no reward of one rank and period.
const int kMaxArenaRewardAmount = 100000;
const int kMaxArenaRewardItems = 100;
const int kMaxArenaRewardEntries = 6;

std::string checkedArenaReward(const std::string& rewardText);
