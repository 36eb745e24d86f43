/*
 * Drives the tabbed events screen through its own handlers: the recharge rebate, the festival
 * reward, the festival gift and the item exchange. Activity texts are set first, then the screen
 * is opened on a tab and inspected by walking its node tree for buttons. The festival reward and
 * the exchange need two host answers: one after the tab is drawn, which enables the buttons, and
 * one after a press, which lets the claim through. The tests feed these answers themselves and
 * compare the save before and after.
 */
#include "tests/game/shop/ShopFixture.h"

#include <algorithm>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/storage/UserDefault.h"
#include "game/data/hub/ActivityText.h"
#include "game/data/HeroesHooks.h"
#include "game/data/hub/RoleData.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/activities/ActivityLayer3.h"
#include "game/shop/ShopControls.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/views/VZTableView.h"

using shoptest::ShopTest;
using shoptest::tr;

namespace {

// Version, period, target, unit, then "id,count" rewards: a recharge total of 100 earns 50 of
// currency 2 and two of item 101.
const char* const kRebate = "4;3.1-3.9;100;元;2,50;101,2";
const char* const kReward = "3;新春快乐;2026-01-01;2026-12-31;2,30;101,1";
// The third element is the price, 30, and the item ids follow it, so index 2 among the items is
// 1101.
const char* const kGift = "6;p.fest;30;101;301;1101;1102;1103;1201;204";
// Offer 2's hero has no save row; hero 1003 is owned by a new player.
const char* const kConvert = "3;3.1-3.9;2026-01-01;2026-12-31;"
                             "7,101,5,301,2=1,2,300,3|8,2,50=2,1004,0,1|9,101,1=2,9999,0,1|10,101,1=2,1003,0,1|"
                             "11,2,500=1,101,1,5";

class EventsScreen : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        connectScreens({});
        recordWaits();
    }
    ActivityLayer3* open(int tab)
    {
        UIManager::shareManager()->showUIById(ActivityLayer3::kUiId, nullptr);
        ActivityLayer3* events = openScreen<ActivityLayer3>(ActivityLayer3::kUiId);
        events->drawView("", -2);
        if (tab != events->getCurrentTab()) {
            events->onSelect(tagged<engine::ControlButton>(tab), 0);
        }
        return events;
    }
    // The named button anywhere below the node, its caption and whether it takes presses.
    static std::string button(engine::Node* root, const std::string& name)
    {
        // Walks the tree with an explicit stack and stops at the first control of that name. The
        // result joins caption and state, such as "领取|off"; "none" tells a missing button from a
        // disabled one.
        std::vector<engine::Node*> nodes{root};
        while (!nodes.empty()) {
            engine::Node* node = nodes.back();
            nodes.pop_back();
            auto* control = dynamic_cast<engine::ControlButton*>(node);
            if (control && node->getName() == name) {
                return captionOf(control) + (control->isEnabled() ? "|on" : "|off");
            }
            nodes.insert(nodes.end(), node->getChildren().begin(), node->getChildren().end());
        }
        return "none";
    }
    // Skips the control's own title label and takes the first other label child. The cast is
    // unchecked, so the node must be a ControlButton.
    static std::string captionOf(engine::Node* node)
    {
        for (engine::Node* child : node->getChildren()) {
            auto* label = dynamic_cast<engine::LabelTTF*>(child);
            if (label && label != static_cast<engine::ControlButton*>(node)->getTitleLabel()) {
                return label->getString();
            }
        }
        return "";
    }
    // Each exchange row's offer and whether its button takes presses, "<offer>:on|off", in row order.
    static std::string rows(ActivityLayer3* events)
    {
        // World y grows upwards, so it is stored negated: an ascending sort then lists the topmost
        // row first, whatever order the tree walk finds the buttons in.
        std::vector<std::pair<float, std::string>> found;
        std::vector<engine::Node*> nodes{static_cast<engine::Node*>(events->getContentTable())};
        while (!nodes.empty()) {
            engine::Node* node = nodes.back();
            nodes.pop_back();
            auto* exchange = dynamic_cast<engine::ControlButton*>(node);
            if (exchange && captionOf(exchange) == tr("兑换")) {
                found.emplace_back(-exchange->convertToWorldSpace(engine::Point()).y,
                                   std::to_string(exchange->getTag()) + (exchange->isEnabled() ? ":on " : ":off "));
            }
            nodes.insert(nodes.end(), node->getChildren().begin(), node->getChildren().end());
        }
        std::sort(found.begin(), found.end());
        std::string shown;
        for (const auto& row : found) {
            shown += row.second;
        }
        return shown;
    }
    // Plays the host's answer to a time-window query: 1 is inside, while 0 and -1 are not. The
    // action tells what the answer is for: the plain tab id for drawing, one less, such as -601,
    // for a claim.
    void window(int between, int action) { InterfaceManager::isBetweenTimesCallBack(between, action); }
};

} // namespace

TEST_F(EventsScreen, TabsFollowTheActivityTextsOnOffer)
{
    // Tab 1 stays even when no text is on offer. The third case gives the gift four elements where
    // five are needed, so -700 is missing although its text is not empty.
    const struct {
        const char* gift;
        const char* reward;
        const char* convert;
        std::vector<int> tabs;
    } cases[] = {
        {"", "", "", {1}},
        {kGift, kReward, kConvert, {-700, 1, -600, -1100}},
        {"6;p.fest;30;101", kReward, "", {1, -600}},
    };
    for (const auto& c : cases) {
        ActivityText::setText(Activity::FestivalGift, c.gift);
        ActivityText::setText(Activity::FestivalReward, c.reward);
        ActivityText::setText(Activity::Convert, c.convert);
        ActivityLayer3* events = open(1);
        EXPECT_EQ(c.tabs, events->getTabs());
        EXPECT_EQ(c.tabs.front(), events->getTabs().front());
        UIManager::shareManager()->removeUIByID(ActivityLayer3::kUiId);
    }
}

TEST_F(EventsScreen, TheRebateFillsItsBarAndIsClaimedOnceItsTargetIsReached)
{
    hub->setActivityData1("1;first;a,b");
    hub->setActivityData2(kRebate);
    // 50 of 100 leaves the claim off; with 100 more the total is 150 and the redraw turns it on.
    // The 4 under THLB is the leading number of the rebate text.
    save->addRechareTotal(50);
    ActivityLayer3* events = open(1);
    EXPECT_EQ(tr("领取") + "|off", button(events->getContent(), "claim")) << "50 of 100";
    EXPECT_EQ(4, engine::UserDefault::getInstance()->getIntegerForKey("THLB", 0));
    save->addRechareTotal(100);
    events->drawView("", -2);
    EXPECT_EQ(tr("领取") + "|on", button(events->getContent(), "claim"));
    const long long diamonds = currency(2);
    events->onReceive(nullptr, 0);
    EXPECT_EQ(diamonds + 50, currency(2));
    EXPECT_EQ(2, backpack(101));
    EXPECT_EQ(std::vector<std::string>{tr("获得") + tr("钻石") + "*50," + tr("经验药水") + "*2"}, reminds());
    EXPECT_EQ(tr("已领取") + "|off", button(events->getContent(), "claim"));
    EXPECT_EQ(tr("充值") + "|off", button(events->getContent(), "charge"));
    // The handler is called directly, past the disabled button, so it must itself refuse a second
    // claim.
    events->onReceive(nullptr, 0);
    EXPECT_EQ(diamonds + 50, currency(2)) << "claimed once";
}

TEST_F(EventsScreen, TheFestivalRewardIsClaimedOnlyWhenTheHostPutsTheClaimInsideItsWindow)
{
    ActivityText::setText(Activity::FestivalReward, kReward);
    // The login gives the player an id, without which the log check below would have nothing to
    // find.
    InterfaceManager::loginSucc(true, R"({"token": "t", "unid": "player-77", "nick_name": "n"})");
    ::testing::internal::CaptureStderr();
    ActivityLayer3* events = open(-600);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string::npos, log.find("player-77")) << "the player's id stays out of the log";
    EXPECT_EQ(tr("领取") + "|off", button(events->getContent(), "claim")) << "before the window answer";
    EXPECT_EQ(3, engine::UserDefault::getInstance()->getIntegerForKey("MFLQ", 0));
    window(1, -600);
    EXPECT_EQ(tr("领取") + "|on", button(events->getContent(), "claim"));
    const long long diamonds = currency(2);
    // 0 and -1 grant nothing, the first 1 grants 30 diamonds, and the last 1 meets a reward that
    // is already claimed.
    for (int between : {0, -1, 1, 1}) {
        events->onReceive(nullptr, 0);
        window(between, -601);
    }
    EXPECT_EQ(diamonds + 30, currency(2)) << "granted once, inside the window only";
    EXPECT_EQ(1, backpack(101));
    EXPECT_EQ("1", saved("select isFestivalGift from user"));
    m_engine.step(5);
    EXPECT_EQ(tr("已领取") + "|off", button(events->getContent(), "claim"));
}

TEST_F(EventsScreen, TheFestivalGiftShowsThePriceItChargesAndIsGrantedOnce)
{
    ActivityText::setText(Activity::FestivalGift, kGift);
    ActivityLayer3* events = open(-700);
    EXPECT_EQ(tr("30rmb") + "|on", button(events->getContent(), "buy"));
    EXPECT_EQ(6, engine::UserDefault::getInstance()->getIntegerForKey("JRLB", 0));
    ::testing::internal::CaptureStderr();
    events->onReceive(nullptr, 0);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, log.find("InterfaceManager::gotoLogin(false)---ActivityLayer3::onReceive(-700)")) << log;
    // The payment is imitated by its notification, with "fun" naming the purchase. It is posted
    // twice because a repeated answer must not grant the gift again.
    engine::Dictionary* answer = engine::Dictionary::create();
    answer->setObject(engine::String::create("receivechristmasGift"), "fun");
    for (int i = 0; i < 2; ++i) {
        engine::NotificationCenter::getInstance()->postNotification("INT_PAY_BACK", answer);
    }
    EXPECT_EQ(1, backpack(101)) << "granted once";
    EXPECT_EQ(1, backpack(204));
    EXPECT_EQ(tr("已购买") + "|off", button(events->getContent(), "buy"));

    std::vector<std::pair<int, int>> previews;
    // The hook refers to a local vector, so the last line of the test replaces it before that
    // vector is gone.
    HeroesHooks::shared().showItemPreview = [&previews](int itemId, int count) {
        previews.emplace_back(itemId, count);
        return true;
    };
    events->onShowItem(tagged(2), 0);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1101, 1}}), previews) << "the third item of the gift";
    HeroesHooks::shared().showItemPreview = [](int, int) { return false; };
}

TEST_F(EventsScreen, TheExchangeChecksAnOfferAgainAgainstTheCurrentTextBeforeTakingAnything)
{
    ActivityText::setText(Activity::Convert, kConvert);
    // The stock covers the first offer exactly once: 5 of 101 and 2 of 301. With 400 diamonds the
    // 50 for hero 1004 are there and the 500 for the last offer are not.
    ShopGrant::grantItem(101, 5);
    ShopGrant::grantItem(301, 2);
    save->setVirNumber(2, 400, true);
    ActivityLayer3* events = open(-1100);
    // Rows keep their positions in the text: leaving out offer 2 does not renumber 3 and 4, and
    // the button tags use the same numbers.
    EXPECT_EQ((std::vector<int>{0, 1, 3, 4}), events->getConvertRows()) << "the hero without a save row is left out";
    EXPECT_EQ("0:off 1:off 3:off 4:off ", rows(events)) << "before the window answer";
    EXPECT_EQ(3, engine::UserDefault::getInstance()->getIntegerForKey("HDDH", 0));
    window(1, -1100);
    EXPECT_EQ("0:on 1:on 3:off 4:off ", rows(events)) << "hero 1003 is owned, 500 diamonds are not held";

    const struct {
        const char* name;
        int offer;
        int between;
        int potionsTaken;
        long long diamondsGained;
        const char* counts;
    } claims[] = {
        {"outside the window at the claim", 0, 0, 0, 0, ""},
        {"500 diamonds while 400 are held", 4, 1, 0, 0, ""},
        {"offer 0", 0, 1, 5, 300, "7,1"},
        {"offer 0 without the potions now", 0, 1, 0, 0, "7,1"},
    };
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.name);
        const int potions = backpack(101);
        const long long diamonds = currency(2);
        m_waits.clear();
        // The press leads to a new window query, and the exchange happens when the answer with
        // -1101 arrives. The waits are cleared beforehand so that the count belongs to this press.
        events->onConvertReceive(tagged(claim.offer), 0);
        EXPECT_EQ(1u, m_waits.size()) << "the window is asked again";
        window(claim.between, -1101);
        EXPECT_EQ(potions - claim.potionsTaken, backpack(101));
        EXPECT_EQ(diamonds + claim.diamondsGained, currency(2));
        EXPECT_EQ(claim.counts, saved("select ConvertData from user"));
    }

    std::vector<std::string>& combat = watch("EVENT_COMBAT_CHANGE");
    const unsigned int players = save->getPlayers()->count();
    events->onConvertReceive(tagged(1), 0);
    window(1, -1101);
    EXPECT_EQ("1", owned("1004"));
    EXPECT_EQ(players + 1, save->getPlayers()->count());
    ASSERT_FALSE(combat.empty());
    EXPECT_EQ("1004", combat.back());
    // The draw answer refreshes the rows with the new holdings: 400 + 300 - 50 = 650 diamonds now
    // cover the last offer, while the potions are used up.
    window(1, -1100);
    EXPECT_EQ("0:off 1:off 3:off 4:on ", rows(events)) << "costs spent, the hero owned, 650 diamonds held";

    // The new text has one offer, so position 3 on the still open screen points past its end and
    // must change nothing.
    ActivityText::setText(Activity::Convert, "4;3.1-3.9;2026-01-01;2026-12-31;7,101,5=1,2,300,3");
    const long long diamonds = currency(2);
    events->onConvertReceive(tagged(3), 0);
    window(1, -1101);
    EXPECT_EQ(diamonds, currency(2)) << "an offer the current text no longer has";
}

TEST_F(EventsScreen, TheRechargeButtonOpensTheShopFromTheEvents)
{
    ActivityLayer3* events = open(1);
    events->onCharge(nullptr, 0);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(ActivityLayer3::kUiId));
    ASSERT_TRUE(UIManager::shareManager()->hasUIObject(70));
    EXPECT_EQ(308, screenOf<engine::Layer>(UIManager::shareManager()->getUIObject(70))->getSourceId());
}
