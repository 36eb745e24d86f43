#pragma once

#include "game/city/MainCityUI2Animation.h"

// A walker of the city's background: patrols from x to x + width at its speed, starting at a
// random point at least the start offset away from both ends.
class MainCityUI2AnimationMove : public MainCityUI2Animation {
public:
    static constexpr int kFacingLeft = 1;
    static constexpr int kFacingRight = 2;

    // Nothing when the entry does not read, or its speed is not above 0 (it would never arrive).
    static MainCityUI2AnimationMove* create(const rapidjson::Value& value);

    MainCityUI2AnimationMove();
    ~MainCityUI2AnimationMove() override;

    bool init(const rapidjson::Value& value) override;
    virtual int getWidth() const { return m_width; }
    virtual float getSpeed() const { return m_speed; }
    virtual float getStartOffset() const { return m_startOffset; }
    // The way the armature faces as drawn.
    virtual int getDirection() const { return m_direction; }

private:
    int m_width = 0;
    float m_speed = 0;
    float m_startOffset = 0;
    int m_direction = kFacingLeft;
};
