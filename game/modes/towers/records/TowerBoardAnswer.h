#pragma once

#include <string>

namespace engine {
class Dictionary;
class Ref;
}

struct EndlessTable;

// A whole number of a leaderboard answer; -1 when the key is missing.
int answerNumber(engine::Dictionary* answer, const char* key);
// Whether the answer is the host's leaderboard answer of that board in the mode's period and list
// class (any "time_index").
bool isTowerBoardAnswer(engine::Dictionary* answer, const std::string& boardId, const EndlessTable& table);
// The player's own row ("result1") of a leaderboard notification when it is that board's answer
// for the current period ("time_index" 0); false otherwise. The answer is logged under the name.
bool towerBoardOwnRow(engine::Ref* object, const std::string& boardId, const EndlessTable& table, const char* logName,
                      std::string& ownRow);
