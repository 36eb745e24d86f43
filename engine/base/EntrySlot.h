#pragma once

#include "engine/base/PointerMap.h"

namespace engine {

// Room in an object for the record an engine manager keeps about it (its timers, its actions, its
// touch registration), so that the manager finds the record by reading the object alone.
struct EntrySlot {
    const void* owner = nullptr;
    void* entry = nullptr;
};

// A manager's records by object: in the object's own slot, or, when another manager holds that
// slot, in a map.
template <typename Record>
class SlotIndex {
public:
    explicit SlotIndex(const void* owner) : m_owner(owner) {}

    Record* find(const EntrySlot& slot, const void* key) const
    {
        if (slot.owner == m_owner) {
            return static_cast<Record*>(slot.entry);
        }
        return m_others.size() > 0 ? m_others.find(key) : nullptr;
    }

    // True when the record went into the object's slot.
    bool insert(EntrySlot& slot, const void* key, Record* record)
    {
        if (!slot.owner) {
            slot.owner = m_owner;
            slot.entry = record;
            return true;
        }
        m_others.insert(key, record);
        return false;
    }

    // `slot` is the object's slot when the record is in it, else nullptr (the object is then not
    // read at all).
    void erase(EntrySlot* slot, const void* key)
    {
        if (slot) {
            *slot = EntrySlot();
        } else {
            m_others.erase(key);
        }
    }

private:
    const void* m_owner;
    PointerMap<Record> m_others;
};

} // namespace engine
