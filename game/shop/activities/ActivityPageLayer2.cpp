/*
 * Splits one wide picture into pages and turns them on a timer. PushUi does the set-up: it
 * measures the picture, then builds the page view, the presenter and the dots, and last starts two
 * timers. Both timers read the current page from the page view, so the marker and the turning
 * direction need no page counter of their own. PushUi is meant for one call per layer, because it
 * adds dots and a presenter without clearing earlier ones.
 */
#include "game/shop/activities/ActivityPageLayer2.h"

#include "engine/scene/Sprite.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/shop/activities/VZActivityPresenter2.h"
#include "game/ui/views/VZPageLayer.h"

namespace {

const float kTurnSeconds = 3.5f;

void logStep(const char* path, const char* step)
{
    Log::sharedLog()->logInfo(3, "void ActivityPageLayer2::PushUi(%s) %s", path, step);
}

} // namespace

ActivityPageLayer2* ActivityPageLayer2::create()
{
    return engine::createWithInit<ActivityPageLayer2>();
}

ActivityPageLayer2::ActivityPageLayer2()
    : m_PageNum(0), m_LayerPriority(1)
{
    VZLeakUtils::share()->addClass("ActivityPageLayer2");
}

ActivityPageLayer2::~ActivityPageLayer2()
{
    VZLeakUtils::share()->removeClass("ActivityPageLayer2");
    if (m_presenter) {
        m_presenter->release();
    }
}

bool ActivityPageLayer2::PushUi(const char* path)
{
    logStep(path, "-1");
    m_pageLayer = VZPageLayer::create(VZPageLayer::kDirectionHorizontal);
    m_pageLayer->setPriority(m_LayerPriority);
    engine::Sprite* picture = engine::Sprite::create(path);
    const engine::Size size = picture ? picture->getContentSize() : engine::Size();
    m_pageLayer->setViewSize(engine::Size(VZActivityPresenter2::kPageWidth, VZActivityPresenter2::kPageHeight));
    addChild(m_pageLayer, 5);
    m_pageLayer->setCurrentPage(0);
    m_pageLayer->reloadData();
    logStep(path, "-2");
    logStep(path, "-3");
    // The division drops a partial page: at 641 points a page, a width of 1300 gives 2 pages and
    // 600 gives 0. With 0 the method returns before any dot exists, so m_dots.front() below always
    // has an element.
    m_PageNum = static_cast<int>(size.width / VZActivityPresenter2::kPageWidth);
    Log::sharedLog()->logInfo(3, "%s size:%f x %f.", path, size.width, size.height);
    if (m_PageNum == 0) {
        return false;
    }
    m_FileName = path;
    m_presenter = VZActivityPresenter2::create();
    // This reference is given back in the destructor, which checks for null because PushUi can
    // return before this point.
    m_presenter->retain();
    m_presenter->initWithView(this);
    logStep(path, "-6");
    engine::Node* dots = engine::Node::create();
    dots->setContentSize(engine::Size(200, 20));
    dots->setAnchorPoint(engine::Point(0.5f, 0.5f));
    dots->setPosition(engine::Point(90, -20));
    addChild(dots, 5);
    for (int page = 0; page < m_PageNum; ++page) {
        engine::Sprite* dot = createSpriteByFileName("UnSelect.png");
        dot->setPosition(engine::Point(310 + page * dot->getContentSize().width, 0));
        dots->addChild(dot, 100);
        m_dots.push_back(dot);
    }
    logStep(path, "-8");
    m_currentDot = createSpriteByFileName("OnSelect.png");
    m_currentDot->setPosition(m_dots.front()->getPosition());
    dots->addChild(m_currentDot, 100);
    schedule([this](float dt) { followPage(dt); }, "follow");
    schedule([this](float dt) { turnPage(dt); }, "turn", kTurnSeconds);
    Log::sharedLog()->logInfo(3, "void ActivityPageLayer2::PushUi(%s) - 10", path);
    return true;
}

void ActivityPageLayer2::followPage(float)
{
    const int page = m_pageLayer->getCurrentPage();
    // A page without a dot leaves the marker where it was.
    if (page >= 0 && static_cast<size_t>(page) < m_dots.size()) {
        m_currentDot->setPosition(m_dots[static_cast<size_t>(page)]->getPosition());
    }
}

// The pages swing: forward to the last, back to the first, and forward again.
void ActivityPageLayer2::turnPage(float)
{
    const int page = m_pageLayer->getCurrentPage();
    // Three pages run 0, 1, 2, 1, 0. With a single page both tests hold and the later one wins, so
    // the direction is forward.
    if (page >= m_PageNum - 1) {
        m_forward = false;
    }
    if (page <= 0) {
        m_forward = true;
    }
    if (m_forward) {
        m_pageLayer->nextPage();
    } else {
        m_pageLayer->frontPage();
    }
}
