#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Point.h"

#include <cstddef>
#include <vector>

namespace engine {
class Invocation;
}

// A per-frame curve of offsets, scales (percent pairs) and opacities: each engine step uses the
// next entry of every list, whatever the ratio. Type 1 is the pop of a floating number.
class VZDataAnimate : public engine::ActionInterval {
public:
    static const int kTypePop = 1;

    static VZDataAnimate* create();

    VZDataAnimate();
    ~VZDataAnimate() override;
    bool init();

    virtual const std::vector<engine::Point>& getSharkPos() const { return m_sharkPos; }
    virtual void setSharkPos(const std::vector<engine::Point>& offsets) { m_sharkPos = offsets; }
    virtual const std::vector<engine::Point>& getScalePos() const { return m_scalePos; }
    virtual void setScalePos(const std::vector<engine::Point>& scales) { m_scalePos = scales; }
    virtual const std::vector<float>& getAlpha() const { return m_alpha; }
    virtual void setAlpha(const std::vector<float>& opacities) { m_alpha = opacities; }
    virtual const engine::Point& getTargetPosition() const { return m_targetPosition; }
    virtual void setTargetPosition(const engine::Point& position) { m_targetPosition = position; }
    virtual int getType() const { return m_type; }
    virtual void setType(int type) { m_type = type; }
    virtual float getBaseScale() const { return m_baseScale; }
    virtual void setBaseScale(float scale) { m_baseScale = scale; }
    virtual engine::Invocation* getInvocation() const { return m_invocation; }
    // Invoked with the target when the curve is done.
    virtual void setInvocation(engine::Invocation* invocation);

    void initWith(int type, const engine::Point& targetPosition);

    VZDataAnimate* clone() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    bool isDone() const override;

private:
    std::vector<engine::Point> m_sharkPos;
    std::vector<engine::Point> m_scalePos;
    std::vector<float> m_alpha;
    engine::Point m_targetPosition;
    int m_type = 0;
    float m_baseScale = 1.0f;
    engine::Invocation* m_invocation = nullptr;
    size_t m_next = 0;
    mutable bool m_invoked = false;
};
