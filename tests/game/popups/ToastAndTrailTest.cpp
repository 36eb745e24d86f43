/*
 * Checks the timing, stacking and touch behaviour of message bars and of the touch trail on a
 * headless scene. The fixture hangs the shared toast's root node on the scene, and tests then show
 * bars or send touches through the dispatcher. Time moves by counted frames, 30 to the second, so
 * fades and removals can be checked at exact moments. Child counts of the root node and of the
 * trail's batch node tell which bars and effects are still present.
 */
#include "game/ui/text/RichTextData.h"
#include "game/ui/text/SystemRemindBar.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/TouchPathLayer.h"
#include "game/ui/text/VZRichText.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Array.h"
#include "engine/base/Invocation.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDelegate.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteBatchNode.h"

#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

engine::TouchDispatcher* touches()
{
    return engine::Director::getInstance()->getTouchDispatcher();
}

// A screen's handler that claims and swallows every touch.
class Screen : public engine::TouchDelegate {
public:
    bool ccTouchBegan(engine::Touch*, engine::TouchEvent*) override
    {
        // Counting the claims shows whether a touch reached this handler or was taken by something
        // ahead of it.
        ++began;
        return true;
    }
    int began = 0;
};

class EndRecorder : public engine::Ref {
public:
    // The sender is stored without being retained, so it may be compared later but not
    // dereferenced once the bar is gone.
    void onEnd(engine::Ref* sender) { senders.push_back(sender); }
    std::vector<engine::Ref*> senders;
};

class PopupSceneTest : public ::testing::Test {
protected:
    PopupSceneTest()
    {
        engine::FileUtils::getInstance()->setPackageRoot(QV_PACKAGE_DIR);
        m_engine.scene()->addChild(Toast::sharedToast()->getRootNode(), 20, 4);
    }
    // Tests register handlers that live on their own stack, so no registration may stay in the
    // dispatcher after a test.
    ~PopupSceneTest() override { touches()->removeAllDelegates(); }

    unsigned int bars() const { return Toast::sharedToast()->getRootNode()->getChildrenCount(); }
    // Steps until the given second since the start of the test.
    void stepTo(float seconds)
    {
        // The target is absolute, so calls must name rising times: 2.5 s is frame 75, and coming
        // from 2.0 s, frame 60, it steps 15 frames. Adding 0.5 rounds to the nearest frame where a
        // float product such as 4.6 * 30 might fall just short of 138. Frames stepped directly on
        // the engine are not counted here.
        const int target = static_cast<int>(seconds * 30 + 0.5f);
        m_engine.step(target - m_frames);
        m_frames = target;
    }

    qvtest::HeadlessEngine m_engine;
    int m_frames = 0;
};

TEST_F(PopupSceneTest, ABarShowsItsTextThenHidesAndGoesAtItsTimes)
{
    SystemRemindBar* bar = Toast::sharedToast()->showSystemRemind("购买成功");
    ASSERT_NE(bar, nullptr);
    // Created with new, so the test holds a reference of its own, which the release at the end
    // gives back.
    EndRecorder* recorder = new EndRecorder();
    bar->setInvocation(engine::Invocation::create(recorder, menu_selector(EndRecorder::onEnd)));
    EXPECT_EQ(bar->getPositionY(), 130 - 320);
    EXPECT_EQ(bar->getTitleLabel()->getString(), "购买成功");
    EXPECT_EQ(bar->getTitleLabel()->getOpacity(), 0);

    struct Moment {
        float seconds;
        int opacity;
        bool present;
    };
    // The title is fully visible from 0.5 s to 2.0 s and transparent by 2.5 s, yet the bar stays a
    // child until after 4.0 s. The -1 in the last row is never compared, because the bar is absent
    // by then.
    const std::vector<Moment> moments = {{0.5f, 255, true}, {2.0f, 255, true}, {2.5f, 0, true}, {4.0f, 0, true},
        {4.5f, -1, false}};
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.seconds);
        stepTo(moment.seconds);
        // A fatal check on the count comes first, so the bar is not read after its removal.
        ASSERT_EQ(bars(), moment.present ? 1u : 0u);
        if (moment.present) {
            EXPECT_EQ(bar->getTitleLabel()->getOpacity(), moment.opacity);
        }
    }
    ASSERT_EQ(recorder->senders.size(), 1u);
    // Only the address is compared, as the bar has already left its parent.
    EXPECT_EQ(recorder->senders[0], bar);
    recorder->release();
}

TEST_F(PopupSceneTest, TwoMessagesStackAndEachEndsOnItsOwnTimer)
{
    SystemRemindBar* first = Toast::sharedToast()->showSystemRemind("one");
    stepTo(1.0f);
    SystemRemindBar* second = Toast::sharedToast()->showSystemRemind("two");
    ASSERT_EQ(bars(), 2u);
    EXPECT_EQ(Toast::sharedToast()->getRootNode()->getChildren().back(), second);
    // The bars share one position and stack by child order, the newest last.
    EXPECT_EQ(first->getPosition(), second->getPosition());
    // At 4.6 s the first bar has passed its end while the second is 3.6 s old; at 5.6 s the second
    // has reached the same 4.6 s.
    stepTo(4.6f);
    ASSERT_EQ(bars(), 1u);
    EXPECT_EQ(Toast::sharedToast()->getRootNode()->getChildren()[0], second);
    stepTo(5.6f);
    EXPECT_EQ(bars(), 0u);
}

TEST_F(PopupSceneTest, ABarNeverClaimsATouchAndLongTitlesKeepTheBox)
{
    Screen screen;
    // A bar that claimed the touch ahead of this handler would leave its count at 0.
    touches()->addTargetedDelegate(&screen, 5, true);
    SystemRemindBar* bar = Toast::sharedToast()->showSystemRemind(std::string(200, 'W'));
    m_engine.step();
    touches()->touchBegan(1, engine::Point(480, 130));
    touches()->touchEnded(1, engine::Point(480, 130));
    EXPECT_EQ(screen.began, 1);
    // The box keeps its width of 1000 even for a title of 200 wide letters.
    EXPECT_EQ(bar->getTitleLabel()->getContentSize().width, 1000);
}

TEST_F(PopupSceneTest, RichMessageReplacesTheTitleAndHidesWithTheBar)
{
    RichTextData* red = RichTextData::create();
    red->text = "red";
    red->color = engine::Color3B(255, 0, 0);
    RichTextData* plain = RichTextData::create();
    plain->text = " and plain";
    engine::Array* items = engine::Array::create();
    items->addObject(red);
    items->addObject(plain);
    SystemRemindBar* bar = Toast::sharedToast()->showRichText(items);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getRichText(), nullptr);
    EXPECT_EQ(bar->getTitleLabel()->getString(), "");
    const float width = bar->getRichText()->getContentSize().width;
    // The text is centred on x = 480, so its left edge depends on the measured width.
    EXPECT_EQ(bar->getRichText()->getPositionX(), 480 - width / 2);
    stepTo(1.0f);
    EXPECT_TRUE(bar->getRichText()->isVisible());
    stepTo(2.5f);
    EXPECT_FALSE(bar->getRichText()->isVisible());
}

// The trail sees a touch before a swallowing screen, leaves it to that screen and shows one
// effect per finger, each gone after its 12 frames.
TEST_F(PopupSceneTest, TrailSpritesAppearUnderASwallowingScreen)
{
    TouchPathLayer* trail = TouchPathLayer::create();
    ASSERT_NE(trail, nullptr);
    m_engine.scene()->addChild(trail, 30, 5);
    Screen screen;
    touches()->addTargetedDelegate(&screen, 1, true);
    EXPECT_EQ(trail->getBatchNode()->getBlendFunc(), engine::BlendFunc::ADDITIVE);

    touches()->touchBegan(1, engine::Point(100, 100));
    touches()->touchBegan(2, engine::Point(300, 200));
    EXPECT_EQ(screen.began, 2);
    // One sprite per finger, in the order of the touches, so child 1 belongs to the second finger.
    ASSERT_EQ(trail->getBatchNode()->getChildrenCount(), 2u);
    EXPECT_EQ(trail->getBatchNode()->getChildren()[1]->getPosition(), engine::Point(300, 200));
    EXPECT_EQ(trail->getBatchNode()->getChildren()[0]->getScale(), 4);
    touches()->touchEnded(1, engine::Point(100, 100));
    touches()->touchEnded(2, engine::Point(300, 200));
    // Lifting the fingers does not end the effects. After 9 frames both are still running, and
    // after 15 frames, past their 12, both are gone.
    stepTo(0.3f);
    EXPECT_EQ(trail->getBatchNode()->getChildrenCount(), 2u);
    stepTo(0.5f);
    EXPECT_EQ(trail->getBatchNode()->getChildrenCount(), 0u);
}

} // namespace
