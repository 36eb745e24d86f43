#pragma once

#include "engine/actions/Animate.h"

#include <vector>

namespace engine {
class Dictionary;
class Integer;
} // namespace engine

class VZAnimateData;

// A frame animation that announces every frame it shows: "EVENT_ANIMATE_UPDATE" with the
// sprite ("ANIMATE_TARGET"), its animation record ("ANIMATE_DATA", when it has one) and the
// frame's index in the record ("ANIMATE_FRAME_INDEX"). The role base applies each frame's data from it.
class VZAnimate : public engine::Animate {
public:
    static const char* const kEventAnimateUpdate;
    static const char* const kKeyTarget;
    static const char* const kKeyData;
    static const char* const kKeyFrameIndex;

    static VZAnimate* create(engine::Animation* animation);

    VZAnimate();
    ~VZAnimate() override;

    virtual VZAnimateData* getAnimateData() const { return m_animateData; }
    virtual void setAnimateData(VZAnimateData* data);

    // The index in the animation record of each shown frame (frames missing from the cache are
    // not in the animation); the event names the record's index so that its data is the frame's.
    void setRecordIndices(std::vector<int> indices) { m_recordIndices = std::move(indices); }

    VZAnimate* clone() const override;
    void startWithTarget(engine::Node* target) override;
    // Shows, in order, every frame whose time has begun by t and was not shown yet in this run.
    void update(float t) override;

private:
    void showFrame(int index);
    // The announcement's dictionary, made once and filled again for each frame.
    engine::Dictionary* framePayload();

    VZAnimateData* m_animateData = nullptr;
    engine::Dictionary* m_payload = nullptr;
    engine::Integer* m_frameIndex = nullptr;
    std::vector<int> m_recordIndices;
    int m_nextFrame = 0;
};
