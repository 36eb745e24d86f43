/*
 * Keeps a count of live instances per class name in one shared list. Constructors call addClass
 * and destructors removeClass with the same text, so names still listed when LogClassleak runs
 * have instances alive.
 */
#include "game/app/VZLeakUtils.h"

#include "game/app/VZDebug.h"

#include <algorithm>
#include <cstdio>

namespace {

// The deduced return type serves both const and mutable lists; an absent name gives end().
template <typename List>
auto findName(List& counts, const std::string& name)
{
    return std::find_if(counts.begin(), counts.end(), [&name](const auto& entry) { return entry.first == name; });
}

} // namespace

VZLeakUtils* VZLeakUtils::share()
{
    static VZLeakUtils* s_share = new VZLeakUtils();
    return s_share;
}

void VZLeakUtils::addClass(const std::string& name)
{
    auto entry = findName(m_counts, name);
    if (entry == m_counts.end()) {
        m_counts.emplace_back(name, 1);
    } else {
        ++entry->second;
    }
}

void VZLeakUtils::removeClass(const std::string& name)
{
    auto entry = findName(m_counts, name);
    if (entry == m_counts.end()) {
        return;
    }
    // The last instance removes the entry, so stored counts stay at 1 or more.
    if (entry->second <= 1) {
        m_counts.erase(entry);
    } else {
        --entry->second;
    }
}

int VZLeakUtils::getCount(const std::string& name) const
{
    auto entry = findName(m_counts, name);
    return entry == m_counts.end() ? 0 : entry->second;
}

void VZLeakUtils::LogClassleak()
{
    char line[512];
    for (size_t i = 0; i < m_counts.size(); ++i) {
        // snprintf cuts a long name to fit the buffer and still ends the string.
        std::snprintf(line, sizeof(line), "Leak class(%d) :%s=========%d", static_cast<int>(i),
                      m_counts[i].first.c_str(), m_counts[i].second);
        VZDebug::LogLeak(line);
    }
}
