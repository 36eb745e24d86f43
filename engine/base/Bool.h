/*
 * Wraps a changeable bool in a Ref so that it can sit in containers of retained objects.
 */
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Bool : public Ref {
public:
    static Bool* create(bool value);

    bool init(bool value);
    bool getValue() const { return m_value; }
    void setValue(bool value) { m_value = value; }

private:
    bool m_value = bool();
};

} // namespace engine
