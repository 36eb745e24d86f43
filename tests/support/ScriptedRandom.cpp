/*
 * Replaces lrand48 for the whole program with a queue that tests fill, falling back to the
 * library's generator when the queue is empty.
 */
#include "tests/support/ScriptedRandom.h"

#include <dlfcn.h>

#include <cstdlib>
#include <deque>

namespace {

// Built on first use, so a draw during static initialisation already finds a valid queue.
std::deque<long>& script()
{
    static std::deque<long> values;
    return values;
}

long libraryDraw()
{
    using Draw = long (*)();
    // RTLD_NEXT looks past this definition; a plain call to lrand48 would come back here and
    // recurse.
    static const Draw next = reinterpret_cast<Draw>(dlsym(RTLD_NEXT, "lrand48"));
    return next();
}

} // namespace

namespace qvtest {

void ScriptedRandom::push(std::initializer_list<long> values)
{
    script().insert(script().end(), values);
}

void ScriptedRandom::push(long value, size_t times)
{
    script().insert(script().end(), times, value);
}

size_t ScriptedRandom::remaining()
{
    return script().size();
}

void ScriptedRandom::clear()
{
    script().clear();
}

} // namespace qvtest

extern "C" long lrand48() noexcept
{
    if (script().empty()) {
        return libraryDraw();
    }
    const long value = script().front();
    script().pop_front();
    return value;
}
