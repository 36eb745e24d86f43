/*
 * Shows one tutorial step as an arrow and a description banner, and decides which touches get past
 * them. A new step comes in through refreshStep, which first turns it into a window rectangle and
 * then places arrow and banner from that rectangle, so this order matters. Touches are later
 * tested against the same stored rectangle. Between startAction and actionEnd the marks are
 * hidden, touches are swallowed and button messages are ignored. The layer never changes the step
 * itself but asks GuideManager to move on or to wait.
 */
#include "game/city/GuideLayer.h"

#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/Touch.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/city/GuideManager.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/CodeViewNodes.h"

#include <algorithm>
#include <cmath>

namespace {

// Gap and travel are equal, so an arrow above or below the rectangle ends its move flush with the
// edge instead of running into it.
const float kArrowGap = 20;
const float kArrowTravel = 20;
const float kArrowSeconds = 0.5f;
const float kBannerGap = 10;
const float kBannerMinWidth = 100;
const float kBannerPadding = 40;
const float kBannerLabelLeft = 30;

// Where the ClickType anchors a highlight on a window of the size.
engine::Point windowAnchor(int clickType, const engine::Size& win)
{
    // A step's origin is an offset from this point. With type 3 on a 960x640 window an origin of
    // (-100, -50) lands at (860, 590). Unknown types count from the lower left corner, like type
    // 4.
    switch (clickType) {
    case 1:
        return engine::Point(win.width / 2, win.height / 2);
    case 2:
        return engine::Point(0, win.height);
    case 3:
        return engine::Point(win.width, win.height);
    case 4:
        return engine::Point(0, 0);
    case 5:
        return engine::Point(win.width, 0);
    case 6:
        return engine::Point(0, win.height / 2);
    case 7:
        return engine::Point(win.width, win.height / 2);
    case 8:
        return engine::Point(win.width / 2, win.height);
    case 9:
        return engine::Point(win.width / 2, 0);
    default:
        return engine::Point(0, 0);
    }
}

struct ArrowPath {
    engine::Point start;
    engine::Point end;
    // While false, placeArrow leaves the rotation of the step before untouched.
    bool turns = false;
    float rotation = 0;
};

// The arrow beside the rectangle, pointing at it.
ArrowPath pointingArrow(int arrowType, const engine::Rect& r, const engine::Size& a)
{
    // Positions are for the arrow's centre, hence the half arrow size. For type 1, a rectangle at
    // (100, 100) of 80x40 and an arrow 60 high, the centre moves from (140, 190) to (140, 170),
    // where the arrow's lower edge meets the rectangle's top at 140.
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    switch (arrowType) {
    case 1: {
        const engine::Point start(x + w / 2, y + h + a.height / 2 + kArrowGap);
        return {start, start - engine::Point(0, kArrowTravel), true, 0};
    }
    case 2: {
        const engine::Point start(x + w / 2, y - a.height / 2 - kArrowGap);
        return {start, start + engine::Point(0, kArrowTravel), true, 180};
    }
    case 3: {
        const engine::Point start(x - a.width / 2 - kArrowGap, y + h / 2);
        return {start, start + engine::Point(kArrowTravel, 0), true, -90};
    }
    case 4: {
        const engine::Point start(x + w + a.width / 2 + kArrowGap, y + h / 2);
        return {start, start - engine::Point(kArrowTravel, 0), true, 90};
    }
    default:
        return {};
    }
}

// The arrow swiping across the rectangle (display type 8).
ArrowPath swipingArrow(int arrowType, const engine::Rect& r)
{
    // The path runs between the third points of the rectangle and through its centre. With x 30
    // and width 90, type 3 moves from 60 to 90 and type 4 back from 90 to 60.
    const float x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
    switch (arrowType) {
    case 1:
        return {engine::Point(x + w / 2, y + 2 * h / 3), engine::Point(x + w / 2, y + h / 3), true, 90};
    case 2:
        return {engine::Point(x + w / 2, y + h / 3), engine::Point(x + w / 2, y + 2 * h / 3), true, 90};
    case 3:
        return {engine::Point(x + w / 3, y + h / 2), engine::Point(x + 2 * w / 3, y + h / 2), true, 180};
    case 4:
        return {engine::Point(x + 2 * w / 3, y + h / 2), engine::Point(x + w / 3, y + h / 2), true, 180};
    default:
        return {};
    }
}

} // namespace

GuideLayer* GuideLayer::create()
{
    return engine::createWithInit<GuideLayer>();
}

GuideLayer::GuideLayer() : m_Step(nullptr), m_Actioning(false)
{
    VZLeakUtils::share()->addClass("GuideLayer");
}

GuideLayer::~GuideLayer()
{
    setStep(nullptr);
    VZLeakUtils::share()->removeClass("GuideLayer");
}

bool GuideLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    m_arrow = pictureSprite("guide/yd_arrow.png");
    addChild(m_arrow, 2);
    m_banner = pictureScale9("guide/role_name_banner.png");
    m_banner->setAnchorPoint(engine::Point(0, 0));
    // The picture's own height is kept for good; placeBanner later changes the width alone.
    const float bannerHeight = m_banner->getContentSize().height;
    m_banner->setContentSize(engine::Size(kBannerMinWidth, bannerHeight));
    addChild(m_banner, 1);
    m_bannerLabel = engine::LabelTTF::create("", "Arial", 24);
    m_bannerLabel->setColor(engine::Color3B(130, 255, 96));
    m_bannerLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_bannerLabel->setPosition(engine::Point(kBannerLabelLeft, bannerHeight / 2));
    m_banner->addChild(m_bannerLabel);
    return true;
}

void GuideLayer::onEnter()
{
    // The observer lives only while the layer is on stage, so a layer taken off by GuideManager no
    // longer reacts to button messages.
    engine::Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(GuideLayer::onBtnClick), GuideStep::kBtnClickMsg, nullptr);
}

void GuideLayer::onExit()
{
    engine::NotificationCenter::getInstance()->removeObserver(this, GuideStep::kBtnClickMsg);
    engine::Layer::onExit();
}

engine::Rect GuideLayer::highlightRect(const GuideStep* step)
{
    if (!step || (step->getDisplayType() != 2 && step->getDisplayType() != 8)) {
        return engine::Rect();
    }
    engine::Rect rect = step->getTouch();
    // Adding the anchor at this point makes the result depend on the window size at the time of
    // refreshStep.
    rect.origin += windowAnchor(step->getClickType(), engine::Director::getInstance()->getWinSize());
    return rect;
}

bool GuideLayer::isInHighlight(const engine::Rect& rect, const engine::Point& point)
{
    // The size is tested first so that a point exactly on the origin of an empty rectangle cannot
    // count as a hit.
    return rect.size.width > 0 && rect.size.height > 0 && rect.containsPoint(point);
}

void GuideLayer::refreshStep(GuideStep* step)
{
    // The step must not be null here: placeArrow and placeBanner read it without a check.
    setStep(step);
    m_rect = highlightRect(step);
    placeArrow();
    placeBanner();
}

void GuideLayer::placeArrow()
{
    const bool swipe = m_Step->getDisplayType() == 8;
    const ArrowPath path = swipe ? swipingArrow(m_Step->getArrowType(), m_rect)
                                 : pointingArrow(m_Step->getArrowType(), m_rect, m_arrow->getContentSize());
    // Without this the endless loop of the previous step would go on pulling the arrow to its old
    // place.
    m_arrow->stopAllActions();
    if (path.turns) {
        m_arrow->setRotation(path.rotation);
    }
    // MoveTo targets are absolute, so the arrow has to stand at the start before the loop; one
    // round trip takes a second.
    m_arrow->setPosition(path.start);
    m_arrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveTo::create(kArrowSeconds, path.end), engine::MoveTo::create(kArrowSeconds, path.start)})));
}

void GuideLayer::placeBanner()
{
    // The text "0" marks a step without a description. m_bannerShown remembers this, so that
    // showMarks does not bring the banner back after a hole animation.
    if (m_Step->getDec() == "0") {
        m_banner->setVisible(false);
        m_bannerShown = false;
        return;
    }
    m_banner->setVisible(true);
    m_bannerShown = true;
    // The text must be set before its width is read. A label 100.5 wide gives floor(140.5) = 140,
    // one 50 wide gives 90 and is raised to the minimum of 100.
    m_bannerLabel->setString(VZLanguage::share()->getString(m_Step->getDec()));
    const float height = m_banner->getContentSize().height;
    const float width = std::max(kBannerMinWidth, std::floor(m_bannerLabel->getContentSize().width + kBannerPadding));
    m_banner->setContentSize(engine::Size(width, height));
    m_bannerLabel->setPosition(engine::Point(width / 2, height / 2));
    const engine::Rect& r = m_rect;
    // The banner is anchored at its lower left corner, so placing it below or to the left also
    // subtracts its own height or width. An unknown type leaves it where the step before put it.
    switch (m_Step->getDecType()) {
    case 1:
        m_banner->setPosition(engine::Point(r.getMinX(), r.getMaxY() + kBannerGap));
        break;
    case 2:
        m_banner->setPosition(engine::Point(r.getMinX(), r.getMinY() - kBannerGap - height));
        break;
    case 3:
        m_banner->setPosition(engine::Point(r.getMinX() - kBannerGap - width, r.getMinY()));
        break;
    case 4:
        m_banner->setPosition(engine::Point(r.getMaxX() + kBannerGap, r.getMinY()));
        break;
    default:
        break;
    }
}

void GuideLayer::startAction()
{
    showMarks(false);
    m_Actioning = true;
}

void GuideLayer::actionEnd()
{
    showMarks(true);
    m_Actioning = false;
}

void GuideLayer::showMarks(bool show)
{
    m_arrow->setVisible(show);
    if (m_bannerShown && m_Step) {
        m_banner->setVisible(show);
    }
}

void GuideLayer::onBtnClick(engine::Ref*)
{
    // Being hidden also means that a delay is already running, so a second click cannot restart
    // its timer.
    if (!m_Step || m_Actioning || !isVisible()) {
        return;
    }
    // Moving on can end the guide, which removes and releases this very layer, so nothing of it
    // may be used after the call.
    if (m_Step->getStepEndType() == 0) {
        GuideManager::shareManager()->nextStep();
    } else if (m_Step->getStepEndType() != 4) {
        GuideManager::shareManager()->delayNextStep();
    }
}

bool GuideLayer::ccTouchBegan(engine::Touch* touch, engine::TouchEvent*)
{
    if (m_Actioning) {
        return true;
    }
    // Returning false passes the touch on to the highlighted button. While the layer is hidden the
    // same spot is blocked too.
    if (isInHighlight(m_rect, convertTouchToNodeSpace(touch))) {
        return !isVisible();
    }
    return true;
}
