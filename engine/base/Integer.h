/*
 * Wraps a changeable int in a Ref so that it can sit in containers of retained objects.
 */
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Integer : public Ref {
public:
    static Integer* create(int value);

    bool init(int value);
    int getValue() const { return m_value; }
    void setValue(int value) { m_value = value; }

private:
    int m_value = int();
};

} // namespace engine
