#pragma once

#include <functional>

namespace qvtest {

// Runs `body` in a forked child process (a fresh start of the game, with none of the parent's
// singletons unless the parent made them before) and answers its exit code: 0 when it ran
// without a test failure.
int runInChild(const std::function<void()>& body);

} // namespace qvtest
