#pragma once

// Replaces the global operator new of the one program that includes this (in one source file)
// with one that counts its calls, for checks that a piece of work allocates nothing.
#include <atomic>
#include <cstdlib>
#include <new>

namespace qvtest {

inline std::atomic<long>& allocationCount()
{
    static std::atomic<long> count{0};
    return count;
}

} // namespace qvtest

void* operator new(std::size_t size)
{
    qvtest::allocationCount().fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

// The replacements pair malloc with free; the compiler cannot see that they belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop
