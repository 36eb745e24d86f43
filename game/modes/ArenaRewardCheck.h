#pragma once

#include <string>

// The period reward text of the account server, kept only as far as it can be trusted: entries
// "1,id,amount" of a known item or currency with 1 <= amount <= kMaxArenaRewardAmount (items
// above id 99: kMaxArenaRewardItems) and "2,id,1" of a known hero, every field plain decimal
// digits. Every other entry is dropped with a log line; the kept ones are joined by ";".
const int kMaxArenaRewardAmount = 100000;
const int kMaxArenaRewardItems = 100;

std::string checkedArenaReward(const std::string& rewardText);
