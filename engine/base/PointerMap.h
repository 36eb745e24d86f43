#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A map from object addresses to records, for the engine's per-target bookkeeping: open
// addressing in one array (a look-up touches one place, an entry allocates nothing), linear
// probing, deletion by shifting the following entries back. Keys are never nullptr.
template <typename Value>
class PointerMap {
public:
    Value* find(const void* key) const
    {
        if (m_slots.empty()) {
            return nullptr;
        }
        for (size_t i = home(key);; i = next(i)) {
            const Slot& slot = m_slots[i];
            if (slot.key == key) {
                return slot.value;
            }
            if (!slot.key) {
                return nullptr;
            }
        }
    }

    // Adds or replaces the record of key.
    void insert(const void* key, Value* value)
    {
        if ((m_size + 1) * 2 > m_slots.size()) {
            grow();
        }
        size_t i = home(key);
        while (m_slots[i].key && m_slots[i].key != key) {
            i = next(i);
        }
        if (!m_slots[i].key) {
            ++m_size;
        }
        m_slots[i] = Slot{key, value};
    }

    void erase(const void* key)
    {
        if (m_slots.empty()) {
            return;
        }
        size_t hole = home(key);
        while (m_slots[hole].key != key) {
            if (!m_slots[hole].key) {
                return;
            }
            hole = next(hole);
        }
        // Entries after the hole that may not stay behind it move into it.
        for (size_t i = next(hole); m_slots[i].key; i = next(i)) {
            const size_t wanted = home(m_slots[i].key);
            if (distance(wanted, i) >= distance(hole, i)) {
                m_slots[hole] = m_slots[i];
                hole = i;
            }
        }
        m_slots[hole] = Slot();
        --m_size;
    }

    size_t size() const { return m_size; }

private:
    struct Slot {
        const void* key = nullptr;
        Value* value = nullptr;
    };

    size_t home(const void* key) const
    {
        // Fibonacci hashing: the top bits of the product spread evenly spaced addresses.
        const uint64_t hash = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(hash >> m_shift);
    }
    size_t next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }
    // Steps from `from` forward to `to`, around the end.
    size_t distance(size_t from, size_t to) const { return (to - from) & (m_slots.size() - 1); }

    void grow()
    {
        std::vector<Slot> old;
        old.swap(m_slots);
        m_slots.resize(old.empty() ? 16 : old.size() * 2);
        m_shift = 64;
        for (size_t size = m_slots.size(); size > 1; size /= 2) {
            --m_shift;
        }
        for (const Slot& slot : old) {
            if (slot.key) {
                size_t i = home(slot.key);
                while (m_slots[i].key) {
                    i = next(i);
                }
                m_slots[i] = slot;
            }
        }
    }

    std::vector<Slot> m_slots; // a power of two long
    unsigned m_shift = 64;
    size_t m_size = 0;
};

} // namespace engine
