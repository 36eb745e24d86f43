/*
 * Drives rewarded video placements from a small JSON table through their whole round: button,
 * request to the host, answer, payment and popup. A touch makes a placement pending in AdUIManager
 * and leaves its id with InterfaceManager; the test then plays the host by calling onAdFinish or
 * onAdError with an id. AdUIManager keeps the last placement built apart from the one being
 * watched, and AdUserData holds the counts that are set against the limit in show_time.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/TouchGroup.h"
#include "game/app/HookConnections.h"
#include "game/common/RandomUtils.h"
#include "game/host/AppHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/shop/videos/AdUserData.h"
#include "game/shop/videos/FreeVideoReward.h"
#include "game/shop/videos/FreeVideoRewardUI.h"
#include "tests/support/TappedAsSeen.h"

using shoptest::ShopTest;
using shoptest::tr;

namespace {

// "Three" pays 20 of item 4 and then 2 of item 101, the two rows of ad_reward_1. "Revive" has
// reward_type 0 and pays nothing, "Off" is disabled, and "NoLook" names an ad_ui row that does not
// exist.
const char* const kAds = R"json({
  "ad_place_ment": [
    {"name": "Three", "show_time": "3", "reward_type": "1", "reward_index": "1", "ad_ui_id": "1", "enable": "1"},
    {"name": "Other", "show_time": "5", "reward_type": "1", "reward_index": "2", "ad_ui_id": "2", "enable": "1"},
    {"name": "Revive", "show_time": "2", "reward_type": "0", "ad_ui_id": "1", "enable": "1"},
    {"name": "Off", "show_time": "3", "reward_type": "1", "ad_ui_id": "1", "enable": "0"},
    {"name": "NoLook", "show_time": "3", "reward_type": "1", "ad_ui_id": "9", "enable": "1"}
  ],
  "ad_ui": [
    {"id": "1", "res_image": "ui/FreeReward/ad_btn_video.png;ui/FreeReward/ad_btn_video_p.png", "res_txt": "免费领取"},
    {"id": "2", "res_image": "ui/FreeReward/ad_btn_small.png;ui/FreeReward/ad_btn_small_p.png", "res_txt": ""}
  ],
  "ad_reward_1": [{"award_data": "4:20"}, {"award_data": "101:2"}],
  "ad_reward_2": [{"award_data": "2:5"}]
})json";

class RewardedVideo : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        dataFile("data/ad.txt", kAds, true);
        HookConnections::connectUI();
        HookConnections::connectShop();
        m_group = engine::ui::TouchGroup::create();
        m_engine.scene()->addChild(m_group, 5);
    }
    void TearDown() override
    {
        InterfaceManager::clearPlaceId();
        ShopTest::TearDown();
    }
    AdUIManager* ads() { return AdUIManager::sharedManager(); }
    // Another video of the last button's placement, asked for and completed by the host.
    void completeVideo()
    {
        // watchAgain makes the last button's placement pending and puts its id where the next line
        // reads it. A button must have been built first, and without a pending placement the
        // answer would be ignored.
        ads()->watchAgain();
        ads()->onAdFinish(InterfaceManager::getPlaceId());
        InterfaceManager::clearPlaceId();
    }
    // Reads the saved watch count from the database, so a count kept only in memory does not pass.
    std::string row(const std::string& key)
    {
        return saved("select column2 from ad where column1='" + key + "'");
    }
    FreeVideoReward* popup()
    {
        auto* ui = dynamic_cast<FreeVideoRewardUI*>(UIManager::shareManager()->getUIObject(FreeVideoReward::kUiId));
        return ui ? ui->getScreen() : nullptr;
    }

    engine::ui::TouchGroup* m_group = nullptr;
};

} // namespace

TEST_F(RewardedVideo, AButtonShowsItsCountAndItsTouchStartsItsVideo)
{
    // One of three videos is already used, hence the (2/3) below: what is left, then the limit.
    AdUserData::sharedManager()->updateValue("Three", "1", true);
    engine::ui::Button* button =
        ads()->createUIButton("Three", m_group->getRootWidget(), engine::Point(300, 200), 7);
    ASSERT_NE(nullptr, button);
    EXPECT_EQ("Three", button->getName());
    EXPECT_EQ("ui/FreeReward/ad_btn_video.png", button->getTextureNormal());
    auto* label = dynamic_cast<engine::ui::Label*>(button->getChildren().at(0));
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(tr("免费领取") + "(2/3)", label->getStringValue());
    EXPECT_EQ("Three", ads()->getPlaceCreateID());
    EXPECT_EQ(button, ads()->getADBtn());

    tap(engine::Point(300, 200));
    EXPECT_TRUE(ads()->getAding());
    EXPECT_EQ("Three", ads()->getPlaceWatchingID());
    EXPECT_EQ("Three", InterfaceManager::getPlaceId()) << "the host was asked for the video";

    engine::Node* parent = engine::Node::create();
    m_engine.scene()->addChild(parent);
    // Building "Other" replaces the placement last created but not the one being watched; the host
    // is asked for "Other" only by the touch further down.
    engine::ControlButton* control = ads()->createControlButton("Other", parent, engine::Point(600, 300), 100);
    ASSERT_NE(nullptr, control);
    EXPECT_EQ(100, control->getZOrder());
    EXPECT_EQ("Three", ads()->getPlaceWatchingID()) << "building a button keeps the pending video";
    InterfaceManager::clearPlaceId();
    m_engine.step();
    EXPECT_TRUE(qvtest::tappedAsSeen(control));
    EXPECT_EQ("Other", InterfaceManager::getPlaceId());

    // One cause each: no such row, enable 0, and a look id without an ad_ui row.
    for (const char* none : {"Missing", "Off", "NoLook"}) {
        EXPECT_EQ(nullptr, ads()->createUIButton(none, m_group->getRootWidget(), engine::Point(0, 0), 1)) << none;
    }
    // With 3 of 3 used the builder returns null, so callers must expect no button even for a valid
    // placement.
    AdUserData::sharedManager()->updateValue("Three", "3", true);
    EXPECT_EQ(nullptr, ads()->createControlButton("Three", parent, engine::Point(0, 0), 1)) << "none left today";
}

TEST_F(RewardedVideo, ACompletedVideoIsCountedPaidByKindAndShown)
{
    std::vector<std::string>& finished = watch("EVENT_AD_WATCH_FINISH");
    std::vector<std::string>& limits = watch("EVENT_AD_WATCH_MAX");
    ads()->createUIButton("Three", m_group->getRootWidget(), engine::Point(300, 200), 7);
    // The first video pays from the first reward row, 4:20. Item 4 goes to the currencies and must
    // leave the backpack untouched.
    completeVideo();
    EXPECT_EQ("1", row("Three"));
    EXPECT_EQ(20, currency(4)) << "crystals are paid as a currency";
    EXPECT_EQ(0, backpack(4));
    ASSERT_NE(nullptr, popup());
    auto* number = dynamic_cast<engine::ui::Label*>(popup()->getRootWidget()->seekWidgetByName("txt_num"));
    EXPECT_EQ("x20", number->getStringValue());
    EXPECT_TRUE(number->isStrokeEnabled());
    EXPECT_NE(nullptr, popup()->getRootWidget()->seekWidgetByName("btn_again"));
    EXPECT_EQ(std::vector<std::string>{"Three"}, finished);
    EXPECT_TRUE(limits.empty());
    EXPECT_FALSE(ads()->getAding());
    EXPECT_EQ("", ads()->getPlaceWatchingID());

    UIManager::shareManager()->removeUIByID(FreeVideoReward::kUiId);
    // The count moves from 1 to 2 and picks the second row, 101:2. The third video finds no third
    // row and uses the second again, so the backpack goes from 2 to 4.
    completeVideo();
    EXPECT_EQ(2, backpack(101)) << "the second video pays from the second row";
    UIManager::shareManager()->removeUIByID(FreeVideoReward::kUiId);
    // Fetched before the third video, because the manager forgets the button when the limit is
    // reached.
    engine::Node* button = ads()->getADBtn();
    ASSERT_NE(nullptr, button);
    completeVideo();
    EXPECT_EQ(4, backpack(101)) << "and so does every later one";
    EXPECT_EQ(std::vector<std::string>{"Three"}, limits);
    EXPECT_EQ(nullptr, button->getParent()) << "the button goes at the limit";
    EXPECT_EQ(nullptr, ads()->getADBtn());
    ASSERT_NE(nullptr, popup());
    // At 3 of 3 the popup still opens, but without its offer of another video.
    EXPECT_EQ(nullptr, popup()->getRootWidget()->seekWidgetByName("btn_again"));
    EXPECT_EQ(nullptr, popup()->getRootWidget()->seekWidgetByName("txt_btn_tip"));
    EXPECT_EQ(nullptr, ads()->createUIButton("Three", m_group->getRootWidget(), engine::Point(0, 0), 1));
    EXPECT_EQ(3u, finished.size());
}

TEST_F(RewardedVideo, OnlyThePendingPlacementsAnswersCount)
{
    std::vector<std::string>& finished = watch("EVENT_AD_WATCH_FINISH");
    engine::ui::Button* three = ads()->createUIButton("Three", m_group->getRootWidget(), engine::Point(300, 200), 7);
    tap(engine::Point(300, 200));
    // Building "Other" after the touch makes the last button differ from the pending placement, so
    // answers have to be matched by the pending id and not by the last button.
    ads()->createUIButton("Other", m_group->getRootWidget(), engine::Point(600, 400), 7);
    ads()->onAdError("Other", true);
    ads()->onAdFinish("Other");
    EXPECT_TRUE(reminds().empty()) << "an answer for another placement changes nothing";
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(ads()->getAding());

    ads()->onAdFinish("Three");
    EXPECT_EQ("1", row("Three")) << "the pending video is paid although another button was built since";
    EXPECT_EQ(20, currency(4));
    EXPECT_EQ(std::vector<std::string>{"Three"}, finished);
    EXPECT_NE(nullptr, three->getParent());

    UIManager::shareManager()->removeUIByID(FreeVideoReward::kUiId);
    // A second video is started and fails: the player gets a message and the pending state ends.
    // The late finish after it must then not count, so the row stays at 1.
    tap(engine::Point(300, 200));
    ads()->onAdError("Three", true);
    EXPECT_EQ(std::vector<std::string>{tr("暂无可观看视频")}, reminds());
    EXPECT_FALSE(ads()->getAding());
    ads()->onAdFinish("Three");
    EXPECT_EQ("1", row("Three")) << "no video pending any more";
}

TEST_F(RewardedVideo, APlacementWithoutRewardIsCountedAndAnnouncedOnly)
{
    std::vector<std::string>& finished = watch("EVENT_AD_WATCH_FINISH");
    const long long diamonds = currency(2);
    ASSERT_NE(nullptr, ads()->createUIButton("Revive", m_group->getRootWidget(), engine::Point(300, 200), 7));
    // Two videos use up the limit of 2, so the remaining count below is 2 - 2 = 0. Both are
    // announced, yet no popup opens and the diamonds stay as they were.
    for (int i = 0; i < 2; ++i) {
        completeVideo();
    }
    EXPECT_EQ("2", row("Revive"));
    EXPECT_EQ((std::vector<std::string>{"Revive", "Revive"}), finished);
    EXPECT_EQ(nullptr, popup());
    EXPECT_EQ(diamonds, currency(2));
    EXPECT_EQ(0, AdUserData::sharedManager()->getADPlaceRemainTime([] {
        ADPlaceMent revive;
        getADPlacement("Revive", revive);
        return revive;
    }()));
}

TEST_F(RewardedVideo, ThePopupOffersTheNextVideoOfTheLastButton)
{
    // No video is watched here: building the button is enough to give the popup's again button its
    // placement.
    ads()->createControlButton("Other", m_engine.scene(), engine::Point(600, 300), 100);
    UIManager::shareManager()->showUIById(FreeVideoReward::kUiId, nullptr);
    ASSERT_NE(nullptr, popup());
    // Same id and amount as the reward row of "Other", 2:5.
    popup()->updateUI(2, 5, true);
    auto* icon = dynamic_cast<engine::ui::ImageView*>(popup()->getRootWidget()->seekWidgetByName("img_reward"));
    EXPECT_EQ("default/item_default.png", icon->getTextureFile()) << "no sprite frame of the icon is loaded";
    engine::ui::Widget* again = popup()->getRootWidget()->seekWidgetByName("btn_again");
    m_engine.step();
    tap(again->getWorldPosition());
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(FreeVideoReward::kUiId));
    EXPECT_EQ("Other", ads()->getPlaceWatchingID());
    EXPECT_EQ("Other", InterfaceManager::getPlaceId());
}
