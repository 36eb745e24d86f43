#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

namespace engine {
class Invocation;
}

// Temporary stand-in until the battle engine brings the shake table: a half-second jolt of
// `level` points around the origin, back at the origin at the end, then the invocation.
class SharkAction : public engine::ActionInterval {
public:
    static SharkAction* create();

    SharkAction();
    ~SharkAction() override;

    bool init();
    bool initWith(int level, const engine::Point& origin, float modulus);
    void setInvocation(engine::Invocation* invocation);

    SharkAction* clone() const override;
    void update(float t) override;

private:
    int m_level = 0;
    engine::Point m_origin;
    engine::Invocation* m_invocation = nullptr;
};
