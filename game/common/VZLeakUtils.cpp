/*
 * Keeps a count per class name in a dictionary, raised and lowered as objects come and go, and
 * formats what is left as lines for VZDebug::LogLeak.
 */
#include "game/common/VZLeakUtils.h"

#include "engine/base/Integer.h"
#include "game/common/VZDebug.h"

#include <cstdio>

VZLeakUtils::VZLeakUtils()
    : m_counts(engine::Dictionary::create())
{
    m_counts->retain();
}

VZLeakUtils* VZLeakUtils::share()
{
    // Never deleted, so destructors that run late at program exit can still call removeClass().
    static VZLeakUtils* s_share = new VZLeakUtils();
    return s_share;
}

void VZLeakUtils::addClass(const std::string& name)
{
    auto* count = static_cast<engine::Integer*>(m_counts->objectForKey(name));
    if (count) {
        count->setValue(count->getValue() + 1);
    } else {
        m_counts->setObject(engine::Integer::create(1), name);
    }
}

void VZLeakUtils::removeClass(const std::string& name)
{
    auto* count = static_cast<engine::Integer*>(m_counts->objectForKey(name));
    if (!count) {
        return;
    }
    // Dropping the entry with its last object limits LogClassleak() to classes that still have
    // live ones: after two adds, the first removal leaves 1 and the second removes the name.
    if (count->getValue() <= 1) {
        m_counts->removeObjectForKey(name);
    } else {
        count->setValue(count->getValue() - 1);
    }
}

int VZLeakUtils::getCount(const std::string& name) const
{
    auto* count = static_cast<engine::Integer*>(m_counts->objectForKey(name));
    return count ? count->getValue() : 0;
}

void VZLeakUtils::LogClassleak()
{
    char line[512];
    int index = 0;
    for (const engine::Dictionary::Element& element : *m_counts) {
        // snprintf cuts a long name to fit and still terminates the line.
        std::snprintf(line, sizeof(line), "Leak class(%d) :%s=========%d", index++, element.getStrKey().c_str(),
                      static_cast<engine::Integer*>(element.getObject())->getValue());
        VZDebug::LogLeak(line);
    }
}
