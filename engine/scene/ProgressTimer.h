#pragma once

#include "engine/base/Point.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// Shows part of a sprite by a percentage: radial (a sweep around the midpoint, clockwise from
// twelve o'clock, counter-clockwise when reversed) or bar (growing from the midpoint along the
// axes of the bar change rate; reversed, from the opposite side).
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);

    ~ProgressTimer() override;
    bool init(Sprite* sprite);

    virtual void setSprite(Sprite* sprite);
    virtual Sprite* getSprite() const { return m_sprite; }
    virtual void setType(Type type) { m_type = type; }
    virtual Type getType() const { return m_type; }
    // Clamped to 0..100.
    virtual void setPercentage(float percentage);
    virtual float getPercentage() const { return m_percentage; }
    virtual void setReverseDirection(bool reverse) { m_reverse = reverse; }
    virtual bool isReverseDirection() const { return m_reverse; }
    void setReverseProgress(bool reverse) { setReverseDirection(reverse); }
    // Fractions of the content size.
    virtual void setMidpoint(const Point& midpoint) { m_midpoint = midpoint; }
    virtual const Point& getMidpoint() const { return m_midpoint; }
    virtual void setBarChangeRate(const Point& rate) { m_barChangeRate = rate; }
    virtual const Point& getBarChangeRate() const { return m_barChangeRate; }

    // Whether a point of the content (node space) is shown at the current percentage.
    bool isPointShown(float x, float y) const;

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

private:
    bool radialShows(float x, float y) const;
    // The clockwise angle from twelve o'clock against the sweep, as an arctangent measures it.
    bool sweptByAngle(float dx, float dy) const;
    bool barShows(float x, float y) const;

    Sprite* m_sprite = nullptr;
    Type m_type = Type::RADIAL;
    float m_percentage = 0;
    // The sweep in degrees and the direction of its edge (x, y), set with the percentage.
    float m_sweepDegrees = 0;
    double m_sweepX = 0;
    double m_sweepY = 1;
    bool m_reverse = false;
    Point m_midpoint{0.5f, 0.5f};
    Point m_barChangeRate{1, 1};
};

} // namespace engine
