#pragma once

#include <string>

namespace engine {
class Dictionary;
}

struct EndlessTable;

// A whole number of a leaderboard answer; -1 when the key is missing.
int answerNumber(engine::Dictionary* answer, const char* key);
// Whether the answer is the host's leaderboard answer of that board in the mode's period and list
// class (any "time_index").
bool isTowerBoardAnswer(engine::Dictionary* answer, const std::string& boardId, const EndlessTable& table);
