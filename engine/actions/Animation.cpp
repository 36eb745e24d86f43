/*
 * Builds a list of retained frames, one delay unit each, from pointers, cache names or picture
 * files; all three routes end in addSpriteFrame. The unit total times the delay per unit gives one
 * run, so three frames at 0.2 s last 0.6 s.
 */
#include "engine/actions/Animation.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"

namespace engine {

Animation* Animation::create()
{
    return createWithInit<Animation>();
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops)
{
    return createWithInit<Animation>(frames, delayPerUnit, loops);
}

Animation::~Animation()
{
    for (Frame& frame : m_frames) {
        frame.frame->release();
    }
}

bool Animation::init()
{
    return true;
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned int loops)
{
    for (SpriteFrame* frame : frames) {
        addSpriteFrame(frame);
    }
    m_delayPerUnit = delayPerUnit;
    m_loops = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    // A null frame is dropped without an error, so a failed lookup shortens the animation instead
    // of leaving a gap that later code would have to test for.
    if (frame) {
        frame->retain();
        m_frames.push_back(Frame{frame, 1});
    }
}

void Animation::addSpriteFrameWithName(const std::string& name)
{
    addSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

void Animation::addSpriteFrameWithFileName(const std::string& file)
{
    if (Texture2D* texture = TextureCache::getInstance()->addImage(file)) {
        addSpriteFrame(SpriteFrame::create(texture, Rect(Point(), texture->getContentSize())));
    }
}

float Animation::getTotalDelayUnits() const
{
    // Summed anew on each call, so the total follows frames added after creation.
    float units = 0;
    for (const Frame& frame : m_frames) {
        units += frame.delayUnits;
    }
    return units;
}

} // namespace engine
