#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// Records an engine manager hands out and takes back (timers, action lists, touch handlers):
// allocated a block at a time and reused, so that records made together lie together in memory
// and a steady scene allocates nothing. Records live as long as the pool.
template <typename Entry>
class EntryPool {
public:
    Entry* take()
    {
        if (m_spare.empty()) {
            grow();
        }
        Entry* entry = m_spare.back();
        m_spare.pop_back();
        return entry;
    }

    // Resets the entry and keeps it for a later take().
    void give(Entry* entry)
    {
        *entry = Entry();
        m_spare.push_back(entry);
    }

private:
    static const size_t kBlock = 64;

    void grow()
    {
        m_blocks.emplace_back(new Entry[kBlock]);
        // Handed out from the block's start.
        for (size_t i = kBlock; i-- > 0;) {
            m_spare.push_back(&m_blocks.back()[i]);
        }
    }

    std::vector<std::unique_ptr<Entry[]>> m_blocks;
    std::vector<Entry*> m_spare;
};

} // namespace engine
