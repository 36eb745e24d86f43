/*
 * Wraps a changeable double in a Ref so that it can sit in containers of retained objects.
 */
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Double : public Ref {
public:
    static Double* create(double value);

    bool init(double value);
    double getValue() const { return m_value; }
    void setValue(double value) { m_value = value; }

private:
    double m_value = double();
};

} // namespace engine
