#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "game/data/battle/VZBaseData.h"

#include <string>

class VZAnimateData;
class VZHit;

// One frame of a role animation: the sprite frames it shows and the combat geometry of that
// moment. The battle reads the fields directly; -9999 leaves the matching property unchanged.
class VZAnimateFrameData : public VZBaseData {
public:
    static VZAnimateFrameData* create();
    virtual bool init();

    void unloadData() override;
    virtual VZAnimateData* getAnimateData() const { return m_animateData; }
    virtual void setAnimateData(VZAnimateData* animation) { m_animateData = animation; }

    // Reads the frame keys; with a sound name, preloads the sound and registers it.
    void initWith(engine::Dictionary* frame, const std::string& roleId);

    // Track elements: the first element of the track goes into the frame and leaves the track.
    void applySpeed(std::string& track);
    void applyRotation(std::string& track);
    void applyAlpha(std::string& track);
    void applyScale(std::string& track);
    void applyBeAttackIndex(std::string& track);

    // Sets the hit (retained) the battle resolved from the hit name.
    void setHit(VZHit* hit);

    VZAnimateFrameData();
    ~VZAnimateFrameData() override;

    int m_beAttackIndex = 0;
    std::string m_roleFrameName;
    std::string m_effectUpFrameName;
    std::string m_effectDownFrameName;
    std::string m_soundName;
    engine::Rect m_bodyRect;
    engine::Rect m_attackRect;
    engine::Rect m_throwRect;
    float m_speedX = -9999.0f;
    float m_speedY = -9999.0f;
    bool m_flipAllowed = false;
    float m_rotation = 0.0f;
    std::string m_hitName;
    VZHit* m_hit = nullptr;
    std::string m_throwId;
    engine::Point m_throwPoint;
    std::string m_animationStatus;
    std::string m_animationName;
    std::string m_roleId;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_alpha = 255.0f;
    float m_beAttackLevel = 0.0f;
    std::string m_soundPath;

private:
    VZAnimateData* m_animateData = nullptr;
};
