/*
 * Plays lists of offsets, scales and opacities on a node, one entry per update call. initWith
 * fills the lists and sets the duration, startWithTarget rewinds to the first entry, update
 * applies the next one, and isDone fires the invocation once per run. A list that runs out leaves
 * its property at the last value set.
 */
#include "game/battle/VZDataAnimate.h"

#include "engine/base/Invocation.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "game/battle/PointList.h"
#include "game/common/VZLeakUtils.h"

#include <cstdint>

namespace {

const char* const kPopOffsets = "0,0|0,25.85|0,39.25|0,48.25|0,54.8|0,59.65|0,63.25|0,65.9|0,67.8|0,69.1|0,69.8|"
                                "0,70|0,70|0,70|0,70|0,70|";
const char* const kPopScales = "100,100|100,100|100,100|100,100|100,100|100,100|100,100|100,100|100,100|100,100|"
                               "100,100|100,100|98.85,98.85|94.77,94.77|85.39,85.39|50.94,50.94|";
const char* const kPopOpacities = "100|";

} // namespace

VZDataAnimate* VZDataAnimate::create()
{
    return engine::createWithInit<VZDataAnimate>();
}

VZDataAnimate::VZDataAnimate()
{
    VZLeakUtils::share()->addClass("VZDataAnimate");
}

VZDataAnimate::~VZDataAnimate()
{
    setInvocation(nullptr);
    VZLeakUtils::share()->removeClass("VZDataAnimate");
}

bool VZDataAnimate::init()
{
    return initWithDuration(0);
}

void VZDataAnimate::setInvocation(engine::Invocation* invocation)
{
    engine::assignRetained(m_invocation, invocation);
}

void VZDataAnimate::initWith(int type, const engine::Point& targetPosition)
{
    m_type = type;
    m_targetPosition = targetPosition;
    m_alpha.clear();
    if (type == kTypePop) {
        m_sharkPos = readPointList(kPopOffsets);
        m_scalePos = readPointList(kPopScales);
        for (float percent : readValueList(kPopOpacities)) {
            m_alpha.push_back(percent / 100 * 255);
        }
    } else {
        // One zero offset: the node is placed at the target position, and its scale and opacity
        // stay untouched.
        m_sharkPos = readPointList("0,0");
        m_scalePos.clear();
    }
    const double frame = engine::Director::getInstance()->getAnimationInterval();
    // One animation interval per offset: 16 offsets at 1/60 s give about 0.27 s.
    initWithDuration(static_cast<float>(m_sharkPos.size() * frame));
}

VZDataAnimate* VZDataAnimate::clone() const
{
    VZDataAnimate* copy = create();
    // initWith leaves the base scale and the invocation alone, so they are carried over
    // separately.
    copy->initWith(m_type, m_targetPosition);
    copy->setBaseScale(m_baseScale);
    copy->setInvocation(m_invocation);
    return copy;
}

void VZDataAnimate::startWithTarget(engine::Node* target)
{
    engine::ActionInterval::startWithTarget(target);
    m_next = 0;
    m_invoked = false;
}

void VZDataAnimate::update(float)
{
    engine::Node* target = getTarget();
    if (!target) {
        return;
    }
    const size_t index = m_next++;
    if (index < m_sharkPos.size()) {
        target->setPosition(m_targetPosition + m_sharkPos[index]);
    }
    if (index < m_scalePos.size()) {
        // Percent times base: 50.94 with a base scale of 2 gives 1.0188.
        target->setScaleX(m_scalePos[index].x / 100 * m_baseScale);
        target->setScaleY(m_scalePos[index].y / 100 * m_baseScale);
    }
    if (index < m_alpha.size()) {
        target->setOpacity(static_cast<uint8_t>(static_cast<int>(m_alpha[index])));
    }
}

bool VZDataAnimate::isDone() const
{
    const bool done = engine::ActionInterval::isDone();
    // The flag is set before the call, so a query made from within the invocation does not fire it
    // again; it is mutable because this method is const.
    if (done && !m_invoked && m_invocation) {
        m_invoked = true;
        m_invocation->invoke(getTarget());
    }
    return done;
}
