#pragma once

// Replaces fsync and fdatasync of the one program that includes this (in one source file) with
// ones that count their calls before they flush, for checks of when the disk is waited for.
#include <atomic>
#include <dlfcn.h>

namespace qvtest {

inline std::atomic<long>& flushCount()
{
    static std::atomic<long> count{0};
    return count;
}

inline int countedFlush(const char* name, int fd)
{
    flushCount().fetch_add(1, std::memory_order_relaxed);
    using Flush = int (*)(int);
    return reinterpret_cast<Flush>(dlsym(RTLD_NEXT, name))(fd);
}

} // namespace qvtest

extern "C" int fsync(int fd)
{
    return qvtest::countedFlush("fsync", fd);
}

extern "C" int fdatasync(int fd)
{
    return qvtest::countedFlush("fdatasync", fd);
}
