/*
 * Exercises a paging layer by calls, touches and rendered pixels. The source tags each page it
 * makes with its index, so the container's children show which pages were built and where. A turn
 * changes the current page and informs the delegate first, then moves the container; once the move
 * is over, the pages are rebuilt around the new one and the container returns to zero. Tests
 * therefore let the layer settle before they look at pages, and read the container earlier to
 * catch a move in progress.
 */
#include "game/ui/views/VZPageLayer.h"

#include "engine/assets/FileUtils.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "game/ui/views/VZPageLayerDataSource.h"
#include "game/ui/views/VZPageLayerDelegate.h"
#include "tests/game/views/ViewTestSupport.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/PixelScene.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

using engine::Node;
using engine::Point;
using engine::Size;
using viewstest::touches;

namespace {

const Size kView(300, 200);
// The layer sits at (100, 100); touches start in the middle of its view.
const Point kCentre(250, 200);

class PageSource : public VZPageLayerDataSource, public VZPageLayerDelegate {
public:
    int numOfPages(VZPageLayer*) override { return pages; }
    // The requested indices are recorded because they reveal the layer's cache: a page that was
    // kept is not asked for again. The optional inner scroll view has content 600 high in a view
    // of 200, so it has room to scroll vertically.
    Node* nodeOfPageAtIndex(VZPageLayer*, int index) override
    {
        requested.push_back(index);
        Node* page = Node::create();
        page->setContentSize(kView);
        page->setTag(index);
        if (withScrollView) {
            engine::ScrollView* scroll = engine::ScrollView::create(kView);
            scroll->setDirection(engine::kScrollViewDirectionVertical);
            scroll->setContentSize(Size(300, 600));
            page->addChild(scroll);
            scrollViews.push_back(scroll);
        }
        return page;
    }
    void pageChange(VZPageLayer*, int index) override { changes.push_back(index); }
    void pageLayerInitComplete(VZPageLayer*) override { ++completions; }

    int pages = 5;
    bool withScrollView = false;
    std::vector<int> requested;
    std::vector<int> changes;
    std::vector<engine::ScrollView*> scrollViews;
    int completions = 0;
};

class PageLayerTest : public ::testing::Test {
protected:
    PageLayerTest()
    {
        // The layer plays a sound of this name when it slides. The file is written to a temporary
        // package root so that the sound can be found and counted.
        std::ofstream(m_dir.file("slide.mp3")) << "ID3";
        engine::FileUtils::getInstance()->setPackageRoot(m_dir.path());
    }

    VZPageLayer* makeLayer(int direction, int current)
    {
        VZPageLayer* layer = VZPageLayer::create(direction);
        layer->setViewSize(kView);
        layer->setPosition(Point(100, 100));
        layer->setDataSource(&source);
        layer->setDelegate(&source);
        engine.scene()->addChild(layer);
        // The page is set before the reload, which builds from it and limits it to the last page.
        layer->setCurrentPage(current);
        layer->reloadData();
        // Setup may already have reported a page, and the tests want to see only the changes they
        // cause themselves.
        source.changes.clear();
        return layer;
    }

    // Page tags of the container's children by position.
    static std::vector<std::pair<int, Point>> shown(VZPageLayer* layer)
    {
        std::vector<std::pair<int, Point>> pages;
        for (Node* page : layer->getContainer()->getChildren()) {
            pages.push_back({page->getTag(), page->getPosition()});
        }
        return pages;
    }

    // The tests compare differences of this count, since effects from earlier cases stay in it.
    static unsigned int slides() { return engine::SimpleAudioEngine::getInstance()->getPlayingEffectCount(); }

    // A turn ends with its rebuild, not with its last movement, so waiting for isAnimating to
    // become false covers both.
    void settle(VZPageLayer* layer) { engine.stepUntil([layer] { return !layer->isAnimating(); }, 30); }

    // Members are destroyed in reverse order, so the directory outlives the engine that reads from
    // it.
    qvtest::TempDir m_dir;
    qvtest::HeadlessEngine engine;
    PageSource source;
};

using Shown = std::vector<std::pair<int, Point>>;

TEST_F(PageLayerTest, ReloadBuildsTheCurrentPageAndItsNeighboursAndCachesThem)
{
    VZPageLayer* horizontal = makeLayer(VZPageLayer::kDirectionHorizontal, 2);
    // The current page comes first, then the previous and the next one, each a full view width of
    // 300 away.
    EXPECT_EQ((Shown{{2, Point(0, 0)}, {1, Point(-300, 0)}, {3, Point(300, 0)}}), shown(horizontal));
    EXPECT_EQ(1, source.completions);

    source.requested.clear();
    horizontal->nextPage();
    settle(horizontal);
    horizontal->frontPage();
    settle(horizontal);
    // Turning from 2 to 3 needs page 4 as a new neighbour. Turning back needs 2, 1 and 3, which
    // are all held, so 4 is the single request.
    EXPECT_EQ(std::vector<int>{4}, source.requested);

    horizontal->setISCache(false);
    horizontal->reloadData();
    source.requested.clear();
    horizontal->nextPage();
    settle(horizontal);
    // Without the cache the same turn asks for the new current page and both its neighbours.
    EXPECT_EQ((std::vector<int>{3, 2, 4}), source.requested);

    source.pages = 2;
    VZPageLayer* vertical = makeLayer(VZPageLayer::kDirectionVertical, 9);
    EXPECT_EQ(1, vertical->getCurrentPage());
    // Page 9 of two becomes page 1. In a vertical layer the previous page lies above, at y = 200,
    // and the last page has no next neighbour.
    EXPECT_EQ((Shown{{1, Point(0, 0)}, {0, Point(0, 200)}}), shown(vertical));
}

struct DragCase {
    const char* name;
    int direction;
    int startPage;
    float offDistance;
    // Along the paging axis.
    float distance;
    // Where the container stood when the finger lifted.
    float followed;
    int endPage;
    std::vector<int> changes;
    unsigned int slides;
};

// The response distance is 50 and must be exceeded. The sound follows the finger's travel, not the
// container's: with an off distance of 10, a drag of 60 at the first page moves the container by
// 10 and still sounds, while a drag of 30 is silent.
TEST_F(PageLayerTest, DragsTurnPagesBeyondTheResponseDistance)
{
    const int h = VZPageLayer::kDirectionHorizontal;
    const int v = VZPageLayer::kDirectionVertical;
    const DragCase cases[] = {
        {"exactly the response distance snaps back", h, 2, 0, -50, -50, 2, {}, 0},
        {"one point more turns to the next page", h, 2, 0, -51, -51, 3, {3}, 1},
        {"to the right turns to the previous page", h, 2, 0, 51, 51, 1, {1}, 1},
        {"beyond the first page follows and snaps back", h, 0, 0, 80, 80, 0, {}, 1},
        {"the off distance holds the pages, a long drag still sounds", h, 0, 10, 60, 10, 0, {}, 1},
        {"a short drag beyond the ends moves back silently", h, 0, 10, 30, 10, 0, {}, 0},
        {"the off distance holds at the last page too", h, 4, 10, -60, -10, 4, {}, 1},
        {"the off distance leaves inner pages alone", h, 2, 10, -60, -60, 3, {3}, 1},
        {"upwards turns a vertical layer to the next page", v, 2, 0, 51, 51, 3, {3}, 1},
        {"downwards turns a vertical layer back", v, 2, 0, -51, -51, 1, {1}, 1},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        VZPageLayer* layer = makeLayer(c.direction, c.startPage);
        // The off distance limits how far the container follows beyond the first or last page; on
        // an inner page it has no effect.
        layer->setOffDistance(c.offDistance);
        unsigned int before = slides();
        bool horizontal = c.direction == h;
        // One point per move, so that the off distance is met exactly.
        int moves = static_cast<int>(std::fabs(c.distance));
        Point step = (horizontal ? Point(c.distance, 0) : Point(0, c.distance)) / static_cast<float>(moves);

        touches()->touchBegan(1, kCentre);
        for (int i = 1; i <= moves; ++i) {
            touches()->touchMoved(1, kCentre + step * static_cast<float>(i));
        }
        // The position must be read before the finger lifts, as lifting starts the move back or
        // the turn.
        Point container = layer->getContainer()->getPosition();
        EXPECT_FLOAT_EQ(c.followed, horizontal ? container.x : container.y);
        touches()->touchEnded(1, kCentre + step * static_cast<float>(moves));
        settle(layer);

        EXPECT_EQ(c.endPage, layer->getCurrentPage());
        // A completed turn and a snap back both end at zero, because a turn rebuilds its pages
        // around the new current one.
        EXPECT_EQ(Point(0, 0), layer->getContainer()->getPosition());
        EXPECT_EQ(c.changes, source.changes);
        EXPECT_EQ(c.slides, slides() - before);
        layer->removeFromParent();
    }
    EXPECT_EQ("slide.mp3", engine::SimpleAudioEngine::getInstance()->getEffectFile(1));
}

TEST_F(PageLayerTest, ATurnSlidesForAtMostAThirdOfASecondAndRebuildsAFrameLater)
{
    VZPageLayer* layer = makeLayer(VZPageLayer::kDirectionHorizontal, 1);
    layer->nextPage();
    // The delegate is told within the call, before any frame has run.
    EXPECT_EQ(std::vector<int>{2}, source.changes);
    EXPECT_EQ(2, layer->getCurrentPage());

    engine.step(4);
    // A page of 300 points takes nine frames, 100 / 3 points each, so four frames bring the
    // container to -133.3.
    EXPECT_FLOAT_EQ(-400.0f / 3, layer->getContainer()->getPositionX());
    engine.step(5);
    EXPECT_FLOAT_EQ(-300, layer->getContainer()->getPositionX());
    // The slide has arrived, but the layer stays busy until the rebuild in the next frame.
    EXPECT_TRUE(layer->isAnimating());
    // A moving layer refuses new touches.
    viewstest::drag(kCentre, kCentre + Point(100, 0));
    EXPECT_FLOAT_EQ(-300, layer->getContainer()->getPositionX());
    engine.step();
    EXPECT_FALSE(layer->isAnimating());
    // Page 2 stood at 300 in a container at -300. It now stands at 0 in a container at 0, so the
    // exchange does not shift the picture.
    EXPECT_EQ((Shown{{2, Point(0, 0)}, {1, Point(-300, 0)}, {3, Point(300, 0)}}), shown(layer));
    EXPECT_EQ(Point(0, 0), layer->getContainer()->getPosition());

    VZPageLayer* vertical = makeLayer(VZPageLayer::kDirectionVertical, 1);
    // A vertical turn has no such slide and is finished after a single frame.
    vertical->nextPage();
    engine.step();
    EXPECT_FALSE(vertical->isAnimating());
    EXPECT_EQ(2, shown(vertical)[0].first);
}

TEST_F(PageLayerTest, ACrossAxisFirstMoveLeavesTheTouchToTheInnerScrollView)
{
    source.withScrollView = true;
    VZPageLayer* layer = makeLayer(VZPageLayer::kDirectionHorizontal, 2);
    engine::ScrollView* inner = nullptr;
    for (engine::ScrollView* scroll : source.scrollViews) {
        // Each of the three pages built has its own scroll view; the one wanted sits on the
        // current page, whose tag is its index.
        if (scroll->getParent()->getTag() == 2) {
            inner = scroll;
        }
    }
    ASSERT_NE(nullptr, inner);

    // This drag travels 60 points across, enough to turn a page, but it sets out mainly downwards,
    // so the layer leaves it to the scroll view.
    viewstest::drag(kCentre, kCentre + Point(-60, -100), 10);
    settle(layer);
    EXPECT_EQ(2, layer->getCurrentPage());
    EXPECT_EQ(0u, slides());
    EXPECT_NE(0, inner->getContentOffset().y);

    // With the larger part of the movement across, the layer takes the touch and turns to page 3.
    viewstest::drag(kCentre, kCentre + Point(-100, -60), 10);
    settle(layer);
    EXPECT_EQ(3, layer->getCurrentPage());
    EXPECT_EQ(1u, slides());
}

// The container moves against the usual direction of a turn: after one frame a jump forward to
// page 3 has it at +33.3, and a jump back to page 0 at -33.3. A jump to the page already shown
// neither moves nor sounds.
TEST_F(PageLayerTest, JumpToPageTurnsAtOnceAndSlidesAwayFromTheNewPage)
{
    struct Case {
        int target;
        float containerX;
        int shownPage;
        std::vector<int> changes;
        unsigned int slides;
    };
    // From page 1 of 5; the container's position is read one frame into the move.
    const Case cases[] = {
        {1, 0, 1, {}, 0},
        {3, 100.0f / 3, 3, {3}, 1},
        {0, -100.0f / 3, 0, {0}, 1},
        {7, 0, 4, {}, 1},
    };
    for (const Case& c : cases) {
        VZPageLayer* layer = makeLayer(VZPageLayer::kDirectionHorizontal, 1);
        unsigned int before = slides();
        layer->jumpToPage(c.target);
        EXPECT_EQ(c.target, layer->getCurrentPage());
        engine.step();
        EXPECT_FLOAT_EQ(c.containerX, layer->getContainer()->getPositionX()) << c.target;
        settle(layer);
        // Target 7 is kept as the current page after the jump; the reload limits it to 4, the last
        // of five pages.
        if (c.target >= source.pages) {
            layer->reloadData();
        }
        EXPECT_EQ(c.shownPage, shown(layer)[0].first) << c.target;
        EXPECT_EQ(c.changes, std::vector<int>(source.changes.begin(), source.changes.begin() + c.changes.size()));
        EXPECT_EQ(c.slides, slides() - before) << c.target;
        source.changes.clear();
        layer->removeFromParent();
    }

    VZPageLayer* layer = makeLayer(VZPageLayer::kDirectionHorizontal, 1);
    unsigned int before = slides();
    layer->nextPage();
    engine.step();
    // This jump arrives while the turn to page 2 is still sliding. It takes over the target, and
    // the two together play one sound.
    layer->jumpToPage(4);
    EXPECT_EQ(4, layer->getCurrentPage());
    settle(layer);
    EXPECT_EQ(4, shown(layer)[0].first);
    EXPECT_EQ(1u, slides() - before);
}

class RedPage : public VZPageLayerDataSource {
public:
    int numOfPages(VZPageLayer*) override { return 1; }
    Node* nodeOfPageAtIndex(VZPageLayer*, int) override
    {
        // The page is larger than the view, so any colour beyond the view's edge shows that
        // clipping is off.
        return engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 400, 400);
    }
};

// The parent halves everything: the layer's position of (100, 100) becomes window point (50, 50)
// and its view of 100 becomes 50 pixels. A clip that ignored the scale would give a different
// count of red pixels.
TEST(PageLayerDrawing, ClipsToTheViewScaledByItsAncestors)
{
    qvtest::PixelScene pixels(200, 200);
    RedPage source;
    Node* half = Node::create();
    half->setScale(0.5f);
    pixels.scene()->addChild(half);
    VZPageLayer* layer = VZPageLayer::create(VZPageLayer::kDirectionHorizontal);
    layer->setViewSize(Size(100, 100));
    layer->setPosition(Point(100, 100));
    layer->setDataSource(&source);
    half->addChild(layer);
    layer->reloadData();

    pixels.render();
    auto red = [](const qvtest::Rgb& rgb) { return rgb[0] > 200 && rgb[1] < 50; };
    // The view covers window points 50..100 on both axes.
    EXPECT_EQ(50 * 50, pixels.count(0, 0, 200, 200, red));
    EXPECT_TRUE(red(pixels.at(75, 75)));

    // Without the view clip the page extends from 50 to 250 in the window, so (150, 150) is now
    // covered.
    layer->setIsViewSize(false);
    pixels.render();
    EXPECT_TRUE(red(pixels.at(150, 150)));
}

} // namespace
