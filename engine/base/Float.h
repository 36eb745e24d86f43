#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Float : public Ref {
public:
    static Float* create(float value);

    bool init(float value);
    float getValue() const { return m_value; }
    void setValue(float value) { m_value = value; }

private:
    float m_value = float();
};

} // namespace engine
