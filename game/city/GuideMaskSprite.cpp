/*
 * Darkens the window around a rectangular hole and moves the hole from one step's rectangle to the
 * next. Only the hole sprite is animated; followHole lays four black strips and four corner marks
 * around its bounding box. resetRect starts either a slide, which update moves frame by frame, or
 * a stretch, which runs as actions while update merely follows. Both end in finishAnimation, which
 * sets the exact final rectangle. The guide layer is told at the start and at the end, so that its
 * marks stay hidden in between.
 */
#include "game/city/GuideMaskSprite.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "game/city/GuideLayer.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/CodeViewNodes.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kHoleImage = "2px_alpha.png";
const char* const kBlackImage = "2px_black.png";
const char* const kCornerImage = "guide/yd_coner.png";

engine::Size winSize()
{
    return engine::Director::getInstance()->getWinSize();
}

// One of the mask's 2-pixel pictures; without the picture an empty sprite of its size, so that
// the hole keeps its place.
engine::Sprite* twoPixelSprite(const char* file)
{
    engine::Sprite* sprite = pictureSprite(file);
    // With a size of zero scaleFor would return 1, and the hole could not be scaled to any
    // rectangle.
    if (sprite->getContentSize().width <= 0 || sprite->getContentSize().height <= 0) {
        sprite->setContentSize(engine::Size(2, 2));
    }
    return sprite;
}

// The scale that gives the node the size, per axis (1 for an axis without content).
engine::Point scaleFor(const engine::Node* node, const engine::Size& size)
{
    const engine::Size content = node->getContentSize();
    // A picture 2 pixels wide needs a scale of 150 to become 300 wide.
    return engine::Point(content.width > 0 ? size.width / content.width : 1,
                         content.height > 0 ? size.height / content.height : 1);
}

// Lays the sprite over the rectangle from its lower left corner.
void cover(engine::Sprite* sprite, const engine::Rect& rect)
{
    // A hole reaching past the window edge gives a strip a negative size; clamping makes it vanish
    // instead of being mirrored.
    const engine::Point scale = scaleFor(sprite, engine::Size(std::max(0.0f, rect.size.width),
                                                              std::max(0.0f, rect.size.height)));
    sprite->setAnchorPoint(engine::Point(0, 0));
    sprite->setPosition(rect.origin);
    sprite->setScaleX(scale.x);
    sprite->setScaleY(scale.y);
}

// The frames an animation to a rectangle this far away takes.
int framesFor(const engine::Point& distance)
{
    // The longer axis decides, and the fraction is cut off. A distance below kPixelsPerFrame
    // therefore gives 0 frames, which the callers have to cope with.
    const float longer = std::max(std::fabs(distance.x), std::fabs(distance.y));
    return static_cast<int>(longer / GuideMaskSprite::kPixelsPerFrame);
}

// Corner i of a rectangle: 0 lower left, 1 lower right, 2 upper left, 3 upper right.
engine::Point cornerAnchor(int corner)
{
    // The low bit selects the right side and the high bit the top, so corner 2 gives (0, 1).
    return engine::Point(static_cast<float>(corner % 2), static_cast<float>(corner / 2));
}

} // namespace

GuideMaskSprite* GuideMaskSprite::create()
{
    return engine::createWithInit<GuideMaskSprite>();
}

GuideMaskSprite::GuideMaskSprite() : m_GuideLayer(nullptr), m_Step(nullptr), m_AnchorType(0)
{
    VZLeakUtils::share()->addClass("GuideMaskSprite");
}

GuideMaskSprite::~GuideMaskSprite()
{
    setStep(nullptr);
    VZLeakUtils::share()->removeClass("GuideMaskSprite");
}

bool GuideMaskSprite::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_hole = twoPixelSprite(kHoleImage);
    addChild(m_hole);
    // At first the hole is the whole window, so nothing is dark and the first animation shrinks it
    // onto its target.
    cover(m_hole, engine::Rect(engine::Point(0, 0), winSize()));
    for (engine::Sprite*& black : m_black) {
        black = twoPixelSprite(kBlackImage);
        black->setAnchorPoint(engine::Point(0, 0));
        black->setScale(0);
        addChild(black);
    }
    for (int corner = 0; corner < 4; ++corner) {
        engine::Sprite* mark = pictureSprite(kCornerImage);
        // The picture points into an upper left corner.
        mark->setFlipX(corner % 2 == 1);
        // Marks 0 and 1 are the lower ones and are turned upside down. Each mark is anchored at
        // its own corner, so it lies inside the hole.
        mark->setFlipY(corner / 2 == 0);
        mark->setAnchorPoint(cornerAnchor(corner));
        mark->setVisible(false);
        addChild(mark, 1);
        m_corners[corner] = mark;
    }
    return true;
}

engine::Rect GuideMaskSprite::getHoleArea() const
{
    // The box takes anchor, position and scale into account, so it is the same whichever corner
    // the hole is anchored at.
    return m_hole->boundingBox();
}

void GuideMaskSprite::resetRect(const engine::Rect& rect, GuideStep* step)
{
    setStep(step);
    // The margin is kept only in m_holeRect. The animations aim at the bare rectangle, and
    // finishAnimation then widens the hole by the margin on each side.
    const float margin = kHoleMargin;
    m_holeRect = engine::Rect(rect.origin.x - margin, rect.origin.y - margin, rect.size.width + 2 * margin,
                              rect.size.height + 2 * margin);
    // Without a step only the rectangle is stored; the hole stays where it is and an animation
    // already running goes on.
    if (!step) {
        return;
    }
    // The two flags are independent: one shows the darkening, the other the corner marks.
    const bool big = step->getISBigBG();
    m_hole->setVisible(big);
    for (engine::Sprite* black : m_black) {
        black->setVisible(big);
    }
    for (engine::Sprite* mark : m_corners) {
        mark->setVisible(step->getISSmallBG());
        // A blink may have been stopped half faded, so the opacity is restored. Blinking starts
        // again in finishAnimation.
        mark->stopAllActions();
        mark->setOpacity(255);
    }
    if (m_GuideLayer) {
        // Comes after GuideLayer::refreshStep for the same step, because placeBanner would make
        // the banner visible again.
        m_GuideLayer->startAction();
    }
    // An interrupted animation must be stopped completely: the callbacks of an old stretch would
    // otherwise turn or finish the new one.
    unscheduleUpdate();
    m_hole->stopAllActions();
    if (step->getActionType() == 0) {
        startSlide(rect);
    } else {
        startStretch(rect);
    }
}

void GuideMaskSprite::setHoleCorner(int anchorType)
{
    // Changes the anchor without moving the hole, so the old area is read first. For an area at
    // (100, 100) of 200x100, corner 3 puts the position at (300, 200).
    const engine::Rect area = getHoleArea();
    const engine::Point anchor = cornerAnchor(anchorType);
    m_hole->setAnchorPoint(anchor);
    m_hole->setPosition(engine::Point(area.origin.x + anchor.x * area.size.width,
                                      area.origin.y + anchor.y * area.size.height));
}

void GuideMaskSprite::startSlide(const engine::Rect& rect)
{
    // With the lower left anchor the position equals the origin of the area, so the distance can
    // be taken from it.
    setHoleCorner(0);
    const engine::Point distance = rect.origin - m_hole->getPosition();
    const engine::Point target = scaleFor(m_hole, rect.size);
    m_frameCount = framesFor(distance);
    m_frame = 0;
    // At least 1, to avoid dividing by zero when the target is close or the same.
    const float n = static_cast<float>(std::max(1, m_frameCount));
    m_moveStep = engine::Point(distance.x / n, distance.y / n);
    m_scaleStep = engine::Point((target.x - m_hole->getScaleX()) / n, (target.y - m_hole->getScaleY()) / n);
    m_sliding = true;
    scheduleUpdate();
}

void GuideMaskSprite::startStretch(const engine::Rect& rect)
{
    // For equal sizes, from (100, 100) to (300, 50), the distance is (200, -50) and the anchor
    // type 2. The upper left corner stays while the hole grows right and down; after the turn it
    // shrinks onto the lower right corner.
    const engine::Rect from = getHoleArea();
    const engine::Point distance = rect.origin - from.origin;
    m_frameCount = framesFor(distance);
    m_frame = 0;
    // The corner away from the target stays while the hole grows over both rectangles.
    setAnchorType((distance.x < 0 ? 1 : 0) + (distance.y < 0 ? 2 : 0));
    setHoleCorner(m_AnchorType);
    const engine::Point over = scaleFor(m_hole, from.unionWithRect(rect).size);
    const engine::Point onto = scaleFor(m_hole, rect.size);
    // This is the time of each half, so 30 frames at 1/60 second make 0.5 seconds to grow and
    // another 0.5 to shrink.
    const float seconds =
        static_cast<float>(m_frameCount * engine::Director::getInstance()->getAnimationInterval());
    m_hole->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(seconds, over.x, over.y), engine::CallFunc::create([this] { onStretchTurn(); }),
         engine::ScaleTo::create(seconds, onto.x, onto.y), engine::CallFunc::create([this] { onStretchEnd(); })}));
    // The actions scale the hole here; update is needed only to keep strips and marks at its
    // edges.
    m_sliding = false;
    scheduleUpdate();
}

void GuideMaskSprite::onStretchTurn()
{
    // 3 minus the corner is the opposite one: 0 and 3 change places, as do 1 and 2.
    setAnchorType(3 - m_AnchorType);
    setHoleCorner(m_AnchorType);
}

void GuideMaskSprite::onStretchEnd()
{
    finishAnimation();
}

void GuideMaskSprite::update(float)
{
    if (m_sliding) {
        // The last frame is left to finishAnimation, which removes rounding errors. With 10 frames
        // there are nine moves and the tenth call finishes; with 0 or 1 the first call does.
        if (m_frame >= m_frameCount - 1) {
            finishAnimation();
            return;
        }
        m_hole->setPosition(m_hole->getPosition() + m_moveStep);
        m_hole->setScaleX(m_hole->getScaleX() + m_scaleStep.x);
        m_hole->setScaleY(m_hole->getScaleY() + m_scaleStep.y);
        ++m_frame;
    }
    followHole();
}

void GuideMaskSprite::finishAnimation()
{
    unscheduleUpdate();
    m_sliding = false;
    setHoleCorner(0);
    cover(m_hole, m_holeRect);
    // Updates have stopped, so strips and marks need this last call to reach the widened hole.
    followHole();
    for (engine::Sprite* mark : m_corners) {
        mark->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeIn::create(0.5f), engine::FadeOut::create(0.3f)})));
    }
    // Called last, when the hole is in place, since it shows the arrow again and lets touches
    // through.
    if (m_GuideLayer) {
        m_GuideLayer->actionEnd();
    }
}

void GuideMaskSprite::followHole()
{
    const engine::Rect hole = getHoleArea();
    const engine::Size win = winSize();
    // The side strips are only as high as the hole, the upper and lower ones span the window, so
    // they do not overlap. For a 960x640 window and a hole at (300, 200) of 100x50, the sides are
    // 300 and 560 wide, the top 390 and the bottom 200 high.
    cover(m_black[0], engine::Rect(0, hole.getMinY(), hole.getMinX(), hole.size.height));
    cover(m_black[1], engine::Rect(hole.getMaxX(), hole.getMinY(), win.width - hole.getMaxX(), hole.size.height));
    cover(m_black[2], engine::Rect(0, hole.getMaxY(), win.width, win.height - hole.getMaxY()));
    cover(m_black[3], engine::Rect(0, 0, win.width, hole.getMinY()));
    for (int corner = 0; corner < 4; ++corner) {
        const engine::Point at = cornerAnchor(corner);
        m_corners[corner]->setPosition(engine::Point(hole.getMinX() + at.x * hole.size.width,
                                                     hole.getMinY() + at.y * hole.size.height));
    }
}
