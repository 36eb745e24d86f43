#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

class SpriteFrame;

// Frames shown one after another, each for delayPerUnit seconds (times its own unit count),
// the whole run repeated `loops` times; with restoreOriginalFrame the sprite shows its former
// frame again when the animation ends.
class Animation : public Ref {
public:
    struct Frame {
        SpriteFrame* frame;
        float delayUnits;
    };

    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
        unsigned int loops = 1);

    ~Animation() override;
    bool init();
    bool init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops);

    void addSpriteFrame(SpriteFrame* frame);
    // The frame from the sprite-frame cache; a missing name is logged and skipped.
    void addSpriteFrameWithName(const std::string& name);
    // A frame of the whole picture file; a missing file is logged and skipped.
    void addSpriteFrameWithFileName(const std::string& file);

    const std::vector<Frame>& getFrames() const { return m_frames; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setDelayPerUnit(float delay) { m_delayPerUnit = delay; }
    unsigned int getLoops() const { return m_loops; }
    void setLoops(unsigned int loops) { m_loops = loops; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    float getTotalDelayUnits() const;
    // One run through the frames, in seconds.
    float getDuration() const { return getTotalDelayUnits() * m_delayPerUnit; }

private:
    std::vector<Frame> m_frames;
    float m_delayPerUnit = 0;
    unsigned int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

} // namespace engine
