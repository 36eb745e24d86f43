#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Float : public Ref {
public:
    static Float* create(float value);
    // A number read from text: getValue() is its float, getExactValue() the value itself, so
    // whole numbers beyond float precision stay exact.
    static Float* createWithExactValue(double value);

    bool init(float value);
    bool initWithExactValue(double value);
    float getValue() const { return m_value; }
    double getExactValue() const { return m_exact; }
    void setValue(float value)
    {
        m_value = value;
        m_exact = value;
    }

private:
    float m_value = float();
    double m_exact = double();
};

} // namespace engine
