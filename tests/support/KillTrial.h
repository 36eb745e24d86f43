#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace qvtest {

// A kill -9 trial: `work` runs in a forked child and calls report(value) after each change it
// made, which hands the value to the parent and waits until the parent lets it go on (false when
// the parent is gone). The parent lets the child go on after each of `reports` reports and kills
// it at once, while it works on. Answers how many reports came; `last` is the last of them and
// `status` the child's wait status.
template <typename Report>
int killWhileWorking(const std::function<void(const std::function<bool(const Report&)>& report)>& work,
    int reports, Report& last, int& status)
{
    int values[2];
    int acks[2];
    if (pipe(values) != 0 || pipe(acks) != 0) {
        return 0;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        work([&](const Report& value) {
            char ack = 0;
            return write(values[1], &value, sizeof value) == static_cast<ssize_t>(sizeof value) &&
                read(acks[0], &ack, 1) == 1;
        });
        _exit(1);
    }
    int received = 0;
    while (received < reports && read(values[0], &last, sizeof last) == static_cast<ssize_t>(sizeof last) &&
        write(acks[1], "g", 1) == 1) {
        ++received;
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    for (int end : {values[0], values[1], acks[0], acks[1]}) {
        close(end);
    }
    return received;
}

} // namespace qvtest
