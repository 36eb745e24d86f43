/*
 * Checks the loading screen: how the percentage is worked out, how queued images are counted, and
 * how other code adds to its queue while it is open. The scene tests step the root scene until UI
 * 2, the loading screen, exists and then work on its layer directly.
 */
#include "engine/base/Integer.h"
#include "game/app/LoadingLayer.h"
#include "game/app/LoadingLayerUI.h"
#include "game/data/LoadingQueueSeam.h"
#include "engine/widgets/LoadingBar.h"
#include "tests/game/startup/StartupFixture.h"

using startuptest::StartupTest;

TEST(LoadingPercent, BaseAndLoadedShareTruncated)
{
    // The base is kept and the rest shared out: 30 + 70 * 7 / 20 = 54.5, cut to 54.
    EXPECT_EQ(LoadingLayer::percentFor(30, 7, 20), 54);
    EXPECT_EQ(LoadingLayer::percentFor(0, 1, 3), 33);
    EXPECT_EQ(LoadingLayer::percentFor(0, 2, 3), 66);
    EXPECT_EQ(LoadingLayer::percentFor(0, 3, 3), 100);
}

TEST_F(StartupTest, TwentyFiveImagesWithMissingOnesAllCountAndEndOnce)
{
    returningPlayer();
    root();
    stepToLoading();
    LoadingLayerUI* wrapper = dynamic_cast<LoadingLayerUI*>(ui()->getUIObject(2));
    ASSERT_NE(wrapper, nullptr);
    LoadingLayer* loading = wrapper->getLoadingLayer();
    // Finishing closes the loading screen, and the queue is still read afterwards, so the layer
    // needs this reference.
    loading->retain();
    // The city's own three are queued when the opening part ends; the missing ones still count.
    for (int i = 0; i < 22; ++i) {
        loading->pushImageRes("missing_" + std::to_string(i), ".png");
    }
    ASSERT_TRUE(stepUntilLoaded());
    // 22 pushed here plus the city's 3.
    EXPECT_EQ(loading->getQueue().size(), 25u);
    EXPECT_EQ(loading->getLoadedCount(), 25);
    EXPECT_TRUE(ui()->hasUIObject(1));
    loading->release();
}

TEST_F(StartupTest, ThePercentBarFollowsTheLoadedImages)
{
    root();
    stepToLoading();
    LoadingLayer* loading = dynamic_cast<LoadingLayerUI*>(ui()->getUIObject(2))->getLoadingLayer();
    loading->updatePercent(54.9f);
    EXPECT_EQ(loading->getBar()->getPercent(), 54);
}

TEST_F(StartupTest, TouchesNeverReachWhatLiesBelow)
{
    root();
    stepToLoading();
    LoadingLayer* loading = dynamic_cast<LoadingLayerUI*>(ui()->getUIObject(2))->getLoadingLayer();
    // Returning true claims the touch, which keeps it from layers underneath.
    EXPECT_TRUE(loading->ccTouchBegan(nullptr, nullptr));
}

TEST_F(StartupTest, RecordsQueueTheirSheetsOnTheOpenLoadingScreenOnly)
{
    root();
    stepToLoading();
    LoadingLayer* loading = dynamic_cast<LoadingLayerUI*>(ui()->getUIObject(2))->getLoadingLayer();
    ASSERT_TRUE(LoadingQueueSeam::isOpen(LoadingQueueSeam::kLoadingUi));
    // Compared by growth, since the opening part may have queued images already.
    const size_t before = loading->getQueue().size();
    LoadingQueueSeam::pushImageRes(LoadingQueueSeam::kLoadingUi, "monster_sheet", ".pkm");
    ASSERT_EQ(loading->getQueue().size(), before + 1);
    EXPECT_EQ(loading->getQueue().back(), "monster_sheet.pkm");

    ASSERT_TRUE(stepUntilLoaded());
    EXPECT_FALSE(LoadingQueueSeam::isOpen(LoadingQueueSeam::kLoadingUi));
}
