#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

#include <deque>
#include <vector>

namespace engine {
class Invocation;
}

// A shake from a row of the shake table: one offset (scaled by the modulus) per engine step
// around the base point, whatever the interval it is played at; the invocation runs when the
// offsets are used up.
class SharkAction : public engine::ActionInterval {
public:
    static SharkAction* create();

    SharkAction();
    ~SharkAction() override;
    bool init();

    void update(float t) override;
    bool isDone() const override;
    void step(float dt) override;
    virtual const engine::Point& getTargetPosition() const { return m_targetPosition; }
    virtual void setTargetPosition(const engine::Point& position) { m_targetPosition = position; }
    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual std::vector<engine::Point> getSharkPos() const;
    virtual void setSharkPos(const std::vector<engine::Point>& offsets);
    virtual float getModulus() const { return m_modulus; }
    virtual void setModulus(float modulus) { m_modulus = modulus; }
    virtual engine::Invocation* getInvocation() const { return m_invocation; }
    virtual void setInvocation(engine::Invocation* invocation);

    // Reads the offsets of the shake row `type`; a level without a row shakes by (0, 0) once.
    bool initWith(int type, const engine::Point& basePosition, float modulus);

    SharkAction* clone() const override;

private:
    engine::Point m_targetPosition;
    int m_type = 0;
    std::deque<engine::Point> m_offsets;
    float m_modulus = 1.0f;
    engine::Invocation* m_invocation = nullptr;
    mutable bool m_invoked = false;
};
