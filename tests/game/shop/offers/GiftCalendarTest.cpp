/*
 * Takes the gift calendar from its setting text through daily claims to the paid make-up of missed
 * rewards. OskraGiftConnect reads the setting and asks the host first about window 1 (-3002),
 * then, if that is not running, about window 2 (-3003). Its status becomes the screen's mode: in
 * mode 1 one reward can be claimed per server date, in mode 2 the missed ones are sold through a
 * popup. Progress lives in the save as the index and date of the last claim, so tests set these
 * before opening the screen and then hand in the host's answers in order.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/ext/ControlButton.h"
#include "engine/ext/ScrollView.h"
#include "engine/widgets/Label.h"
#include "game/app/HookConnections.h"
#include "game/common/FileHelpers.h"
#include "game/data/UIHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/offers/OskraGiftConnect.h"
#include "game/shop/offers/OskraGiftDate2Layer.h"
#include "game/shop/offers/OskraGiftLayer.h"

using shoptest::ShopTest;
using shoptest::tr;

namespace {

// Version 7; window 1 from 2026-10-25 to 2026-11-05, window 2 from 2026-11-06 to 2026-11-12.
const std::string kHeader = "7;10.25-11.05;2026-10-25;2026-11-05;2026-11-06;2026-11-12;";
// Coins 500 (cost 100), potions 2 (50), diamonds 50 as a big reward (200), a star stone (80) and
// hero 1004 as a big reward (free).
const std::string kSetting = kHeader + "0,1,500,100;0,101,2,50;1,2,50,200;0,301,1,80;2,101004,301-5,0";

// The calendar on the sample package, with the host's answers handed in as the facade receives
// them. The wait overlay records the objects the requests were made for.
class GiftCalendar : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        connectScreens({"ui", "pack_android/items"});
        // Takes the place of the overlay and notes who asked, which lets tests count the host
        // questions without a network.
        UIHooks::shared().showNetworkConnectLayer = [this](engine::Ref* object, bool show) {
            m_requests.push_back(object);
            return show;
        };
    }

    // Writes the file the screen loads its setting from, whereas tests that drive the connector
    // alone put the text straight into the hub.
    void setSetting(const std::string& text) { ASSERT_TRUE(saveStringToFile("oskraGift2", text)); }
    // The index is that of the last claimed reward, -1 for none. The reset has to come before the
    // two setters, or it would undo them, and the update at the end writes both to the database.
    void setClaim(int index, const std::string& date)
    {
        hub->setOskraGiftData(kSetting);
        save->resetOskraGiftData();
        save->setOskraGiftIndex(index);
        save->setOskraGiftTime(date);
        save->updateOskraGiftData();
    }
    OskraGiftLayer* open()
    {
        UIManager::shareManager()->showUIById(OskraGiftLayer::kUiId, nullptr);
        return calendar();
    }
    static OskraGiftLayer* calendar() { return openScreen<OskraGiftLayer>(OskraGiftLayer::kUiId); }
    static bool isOpen(int id) { return UIManager::shareManager()->hasUIObject(id); }
    // Opens the calendar and answers its window questions and, in window 1, its server time.
    OskraGiftLayer* openIn(int mode, const std::string& serverDate)
    {
        OskraGiftLayer* layer = open();
        if (!layer) {
            return nullptr;
        }
        // Window 1 is always asked about first, so even mode 2 begins with an answer for -3002,
        // here 0 for "not running".
        InterfaceManager::isBetweenTimesCallBack(mode == 1 ? 1 : 0, -3002);
        if (mode == 2) {
            // The question about window 2 is asked after a short delay; four frames are enough for
            // it to go out before it is answered.
            m_engine.step(4);
            InterfaceManager::isBetweenTimesCallBack(1, -3003);
        } else {
            // Only window 1 needs the server's date, to tell whether today's reward is already
            // taken. Mode 2 ignores the serverDate argument.
            InterfaceManager::queryTimeCallBack(serverDate + " 10:00:00", 10000, "", "1793000000");
        }
        // Looked up afresh, so the caller gets the screen as it stands after the answers.
        return calendar();
    }
    // Each cell as a digit: 0 claimed, 1 a claim button, 3 claimable tomorrow, 2 the rest.
    static std::string cells(OskraGiftLayer* layer)
    {
        std::string kinds;
        // The loop ends at the first index without a cell. A button is recognised first, then the
        // child with tag 10 that marks tomorrow's reward; of the remaining cells, one without
        // children is a claimed one.
        for (int i = 0; engine::Node* cell = layer->getCell(i); ++i) {
            if (dynamic_cast<engine::ControlButton*>(cell)) {
                kinds += '1';
            } else if (cell->getChildByTag(10)) {
                kinds += '3';
            } else {
                kinds += cell->getChildren().empty() ? '0' : '2';
            }
        }
        return kinds;
    }
    static void press(engine::Node* cell)
    {
        auto* button = dynamic_cast<engine::ControlButton*>(cell);
        // On failure this returns from press alone, and the calling test carries on.
        ASSERT_NE(nullptr, button);
        // Sends the event straight to the button, so neither its place on screen nor scrolling
        // matters.
        button->sendActionsForControlEvents(engine::ControlEventTouchUpInside);
    }
    static std::string text(OskraGiftLayer* layer, const std::string& name)
    {
        auto* label = dynamic_cast<engine::ui::Label*>(layer->getRootWidget()->seekWidgetByName(name));
        return label ? label->getStringValue() : "<none>";
    }

    std::vector<engine::Ref*> m_requests;
};

} // namespace

TEST(GiftCalendarRules, AwardStatesFollowTheClaimedIndexTheModeAndTheDay)
{
    struct Case {
        int index, claimed, mode;
        bool today;
        int state;
    };
    // Indices up to the claimed one give 0. In mode 1 the next index gives 1 if today is still
    // open and 3 if not, but with nothing claimed yet index 0 gives 1 either way. Everything else
    // gives 2, including the next reward in mode 2.
    const Case cases[] = {
        {0, -1, 1, false, 1}, {0, -1, 1, true, 1}, {0, -1, 2, true, 2}, {1, -1, 1, true, 2},
        {0, 0, 1, true, 0},   {2, 2, 2, false, 0}, {1, 0, 1, true, 1},  {1, 0, 1, false, 3},
        {1, 0, 2, true, 2},   {2, 0, 1, true, 2},  {4, 1, 2, false, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.state, OskraGiftConnect::getAwardState(c.index, c.claimed, c.mode, c.today))
            << "index " << c.index << " claimed " << c.claimed << " mode " << c.mode << " today " << c.today;
    }
}

TEST(GiftCalendarRules, TheStripSnakesInGroupsOfFiveAndKeepsShortTailsLow)
{
    const engine::Size cell(90, 100);
    // Cells of a group are 82 apart, 8 less than their width. At the change to the upper row x
    // moves on by only 25, from 356 to 381, while y goes from 20 to 132.
    const std::vector<engine::Point> nine = OskraGiftLayer::stripPositions(9, cell);
    const std::vector<engine::Point> expectNine = {{28, 20},  {110, 20},  {192, 20},  {274, 20}, {356, 20},
                                                   {381, 132}, {463, 132}, {545, 132}, {627, 132}};
    EXPECT_EQ(expectNine, nine) << "one group of five low, four on the upper row";
    const std::vector<engine::Point> eight = OskraGiftLayer::stripPositions(8, cell);
    const std::vector<engine::Point> expectEight = {{28, 20},  {110, 20}, {192, 20}, {274, 20},
                                                    {356, 20}, {438, 20}, {520, 20}, {602, 20}};
    EXPECT_EQ(expectEight, eight) << "the last three stay on the lower row";
    const std::vector<engine::Point> fifteen = OskraGiftLayer::stripPositions(15, cell);
    EXPECT_EQ(engine::Point(381, 132), fifteen[5]);
    // The upper group runs from 381 to 709 (627 + 82). The eleventh cell then steps back by 25 to
    // 684 on the lower row.
    EXPECT_EQ(engine::Point(627 + 82 - 25, 20), fifteen[10]) << "the second change goes down again";
}

TEST(GiftCalendarRules, MakeUpListsAndPricesCountOnlyUnclaimedRewardsOfTypesZeroAndOne)
{
    // The added tail holds an empty field, a record of unknown type 9 and one with two fields;
    // none of them may shift or replace the five good rewards.
    const std::vector<AwardData> rewards = OskraGiftConnect::readOskraGiftData(kSetting + ";;9,1,1,1;0,1");
    ASSERT_EQ(5u, rewards.size()) << "empty and broken fields are left out";
    EXPECT_EQ(4u, OskraGiftConnect::readOskraGiftData2(kSetting, 2).size());
    // With nothing claimed the price is 100 + 50 + 200 + 80 = 430. With index 1 claimed, 200 + 80
    // = 280 remain.
    EXPECT_EQ(430, OskraGiftConnect::getMakeUpPrice(OskraGiftConnect::getMakeUpList(rewards, -1)));
    EXPECT_EQ(280, OskraGiftConnect::getMakeUpPrice(OskraGiftConnect::getMakeUpList(rewards, 1)));
    EXPECT_TRUE(OskraGiftConnect::getMakeUpList(rewards, 3).empty()) << "only the hero is left";
}

TEST_F(GiftCalendar, TheConnectorTriesThreeTimesAndSettlesOnEveryAnswer)
{
    std::vector<std::string>& finished = watch("OSKRA_GIFT_CONECT_FINISH");
    // Created with new, so the test owns it and has to release it at the end.
    OskraGiftConnect* connect = new OskraGiftConnect(true, -3002, -3003);
    // Without a setting each call uses up one try. The first two return -1 and stay silent; the
    // third gives up, sets the error status and posts the finish event.
    EXPECT_EQ(-1, connect->connectOskraGift());
    EXPECT_EQ(-1, connect->connectOskraGift());
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(0, connect->connectOskraGift());
    EXPECT_EQ(OskraGiftConnect::kStatusError, connect->getStatus());
    EXPECT_EQ(1u, finished.size());

    struct Header {
        std::string setting;
        int check, status;
    };
    // Six header fields with nothing after them give -2 and an empty setting -1, both with status
    // -1. A header followed by an empty reward field is over at once, and three rewards lead to
    // the question about window 1.
    for (const Header& row : {Header{"7;a;2026-10-25;2026-11-05;2026-11-06;2026-11-12", -2, -1}, Header{"", -1, -1},
                              Header{kHeader, 4, 3}, Header{kHeader + "0,1,1,0;0,1,2,0;0,1,3,0", 0, 0}}) {
        SCOPED_TRACE(row.setting);
        hub->setOskraGiftData(row.setting);
        EXPECT_EQ(row.check, connect->checkOskraGift());
        EXPECT_EQ(row.status, connect->getStatus());
    }
    save->setOskraGiftIndex(1);
    m_requests.clear();
    EXPECT_EQ(0, connect->checkOskraGift()) << "claimed 1 of 3 still asks for window 1";
    EXPECT_EQ(std::vector<engine::Ref*>{connect}, m_requests);
    // Index 2 is the last of three rewards, so nothing is left to claim and no window needs to be
    // asked about.
    save->setOskraGiftIndex(2);
    EXPECT_EQ(4, connect->checkOskraGift());
    EXPECT_EQ(OskraGiftConnect::kStatusOver, connect->getStatus());
    connect->release();
}

TEST_F(GiftCalendar, WindowAnswersSettleTheStatusAndANegativeFirstAnswerAsksForWindowTwoLater)
{
    struct Case {
        std::string rewards;
        int claimed, action, result, status;
    };
    const std::string five = "0,1,1,10;0,1,2,10;0,1,3,10;0,1,4,10;0,1,5,10";
    // An answer of -1 is an error for either window, and 1 for window 1 gives mode 1. For window
    // 2, 0 means over, and 1 gives mode 2 only if something can be sold: in the sixth case all
    // four unclaimed rewards are heroes of type 2, so the status is 3 although the window is
    // running.
    const Case cases[] = {
        {five, 0, -3002, -1, -1},
        {five, 0, -3002, 1, 1},
        {five, 0, -3003, -1, -1},
        {five, 0, -3003, 0, 3},
        {five, 1, -3003, 1, 2},
        {"0,1,1,10;2,101001,301-1,0;2,101002,301-1,0;2,101003,301-1,0;2,101004,301-1,0", 0, -3003, 1, 3},
        {"2,101001,301-1,0;2,101002,301-1,0;0,1,3,10;0,1,4,10;0,1,5,10", 2, -3003, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards + " claimed " + std::to_string(c.claimed) + " action " + std::to_string(c.action));
        hub->setOskraGiftData(kHeader + c.rewards);
        OskraGiftConnect* connect = new OskraGiftConnect(true, -3002, -3003);
        connect->checkOskraGift();
        save->setOskraGiftIndex(c.claimed);
        std::vector<std::string>& finished = watch("OSKRA_GIFT_CONECT_FINISH");
        // Drops whatever was posted before, so the count below belongs to the window answer alone.
        finished.clear();
        connect->onOskriGiftBetweenTimesCallBack(c.result, c.action);
        EXPECT_EQ(c.status, connect->getStatus());
        EXPECT_EQ(1u, finished.size());
        // Each case calls watch again; dropping the observers keeps one post from being counted
        // more than once.
        engine::NotificationCenter::getInstance()->removeAllObservers(m_listener);
        connect->release();
    }

    hub->setOskraGiftData(kSetting);
    save->setOskraGiftIndex(-1);
    OskraGiftConnect* connect = new OskraGiftConnect(true, -3002, -3003);
    connect->checkOskraGift();
    std::vector<std::string>& finished = watch("OSKRA_GIFT_CONECT_FINISH");
    finished.clear();
    m_requests.clear();
    connect->onOskriGiftBetweenTimesCallBack(0, -3002);
    EXPECT_TRUE(finished.empty()) << "outside window 1 nothing is settled yet";
    // One frame is still inside the delay; the three after it carry the clock past 0.1 s.
    m_engine.step(1);
    EXPECT_TRUE(m_requests.empty());
    m_engine.step(3);
    EXPECT_EQ(std::vector<engine::Ref*>{connect}, m_requests) << "window 2 is asked 0.1 s later, once";
    m_engine.step(10);
    EXPECT_EQ(1u, m_requests.size());
    // Starts the delay a second time, so that cancel has a pending question to drop.
    connect->onOskriGiftBetweenTimesCallBack(0, -3002);
    connect->cancel();
    m_engine.step(10);
    EXPECT_EQ(1u, m_requests.size()) << "a cancelled question is not asked";
    connect->release();
}

TEST_F(GiftCalendar, TheScreenRetriesEverySecondAndClosesWhenTheSettingNeverCame)
{
    ASSERT_NE(nullptr, open());
    // Opening the screen makes the first try at once, which leaves two of three.
    EXPECT_EQ(2, calendar()->getConnect()->getTriesLeft());
    // 31 frames reach just past the one-second wait, so each such step allows exactly one more
    // try.
    m_engine.step(31);
    EXPECT_EQ(1, calendar()->getConnect()->getTriesLeft());
    m_engine.step(31);
    EXPECT_FALSE(isOpen(OskraGiftLayer::kUiId)) << "no setting after three tries";

    ASSERT_NE(nullptr, open());
    m_engine.step(31);
    // Written after the second try has failed, so the last one is the try that has to find it.
    setSetting(kSetting);
    m_engine.step(31);
    ASSERT_TRUE(isOpen(OskraGiftLayer::kUiId));
    EXPECT_EQ(OskraGiftConnect::kStatusQuerying, calendar()->getConnect()->getStatus()) << "the third try found it";
    EXPECT_EQ(std::vector<engine::Ref*>{calendar()->getConnect()}, m_requests) << "window 1 is asked with the overlay";
}

TEST_F(GiftCalendar, EachCellIsDrawnForTheSavedClaimTheModeAndTheServerDate)
{
    setSetting(kSetting);
    struct Case {
        int claimed;
        std::string claimDate;
        int mode;
        std::string serverDate;
        std::string cells;
    };
    // A saved date counts only along with a claimed index: -1 with today's date still offers the
    // first reward. Index 0 shows the next reward as tomorrow's if claimed on the server date, and
    // as a button if claimed the day before.
    const Case cases[] = {
        {-1, "", 1, "2026-10-27", "12222"},
        {-1, "2026-10-27", 1, "2026-10-27", "12222"},
        {0, "2026-10-27", 1, "2026-10-27", "03222"},
        {0, "2026-10-26", 1, "2026-10-27", "01222"},
        {2, "2026-10-26", 1, "2026-10-27", "00012"},
        {1, "2026-11-01", 2, "", "00222"},
        {-1, "", 2, "", "22222"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.claimed) + " " + c.claimDate + " mode " + std::to_string(c.mode) + " " +
                     c.serverDate);
        setClaim(c.claimed, c.claimDate);
        OskraGiftLayer* layer = openIn(c.mode, c.serverDate);
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ(c.mode, layer->getMode());
        EXPECT_EQ(c.cells, cells(layer));
        // The marker belongs to window 1; in mode 2 it may be absent or hidden.
        EXPECT_EQ(c.mode == 1, layer->getMarker() && layer->getMarker()->isVisible());
        if (c.mode == 1) {
            EXPECT_EQ("9", text(layer, "txt_remain_day")) << "11 days of window 1, 2 gone";
        }
        UIManager::shareManager()->removeUIByID(OskraGiftLayer::kUiId);
    }
}

TEST_F(GiftCalendar, AClaimGrantsOncePerServerDate)
{
    setSetting(kSetting);
    setClaim(-1, "");
    const long long coins = currency(1);
    OskraGiftLayer* layer = openIn(1, "2026-10-27");
    ASSERT_NE(nullptr, layer);
    EXPECT_DOUBLE_EQ(1793000000, hub->getServerTime()) << "the calendar's time answer sets the clock too";
    // Before any claim the marker has a place of its own. Claiming moves it to an offset of 15, 20
    // from the claimed cell.
    EXPECT_EQ(engine::Point(15, 110), layer->getMarker()->getPosition());
    press(layer->getCell(0));
    EXPECT_TRUE(isOpen(226));
    EXPECT_EQ(coins + 500, currency(1));
    EXPECT_EQ(std::vector<std::string>{tr("获得") + " " + tr("金币") + "*500"}, reminds());
    // Index and date are both read back from the database, since reopening on the same date has to
    // find the claim again.
    EXPECT_EQ("0", saved("select oskraGiftIndex1 from user"));
    EXPECT_EQ("2026-10-27", saved("select oskraGiftTime1 from user"));
    EXPECT_EQ("03222", cells(layer)) << "the next one is tomorrow's and no button";
    EXPECT_EQ(layer->getCell(0)->getPosition() + engine::Point(15, 20), layer->getMarker()->getPosition());
    // The reward popup must go first: while it is open no claim is accepted, as the end of this
    // test shows.
    UIManager::shareManager()->removeUIByID(226);
    UIManager::shareManager()->removeUIByID(OskraGiftLayer::kUiId);

    layer = openIn(1, "2026-10-27");
    EXPECT_EQ("03222", cells(layer)) << "reopened on the same date";
    UIManager::shareManager()->removeUIByID(OskraGiftLayer::kUiId);
    layer = openIn(1, "2026-10-28");
    EXPECT_EQ("01222", cells(layer));
    UIManager::shareManager()->showUIById(226, nullptr);
    press(layer->getCell(1));
    EXPECT_EQ(0, backpack(101)) << "no claim while the reward popup is already open";
    EXPECT_EQ("0", saved("select oskraGiftIndex1 from user"));
}

TEST_F(GiftCalendar, TheMakeUpSellsTheMissedRewardsOfTypesZeroAndOne)
{
    setSetting(kSetting);
    setClaim(1, "2026-11-01");
    std::vector<std::string>& bought = watch("OSKRA_GIFT_DATE2_OK");
    OskraGiftLayer* layer = openIn(2, "");
    ASSERT_NE(nullptr, layer);
    // Rewards 2 and 3 cost 200 + 80; the hero at index 4 is not for sale and adds nothing.
    EXPECT_EQ("280", text(layer, "txt_date2_num"));
    layer->onDate2(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    OskraGiftDate2Layer* popup = openScreen<OskraGiftDate2Layer>(OskraGiftDate2Layer::kUiId);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(280, popup->getPrice());

    // One coin short of the price, to test the limit itself.
    save->setVirNumber(1, 279, true);
    popup->onOk(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(279, currency(1)) << "short of coins nothing is bought";
    EXPECT_EQ("1", saved("select oskraGiftIndex1 from user"));
    EXPECT_TRUE(bought.empty());

    save->setVirNumber(1, 1000, true);
    const long long diamonds = currency(2);
    popup->onOk(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    // 1000 - 280 = 720 shows that the price was taken once.
    EXPECT_EQ(720, currency(1));
    EXPECT_EQ(diamonds + 50, currency(2));
    EXPECT_EQ(1, backpack(301));
    // The stored index is the number of rewards, one past the last index 4, so the unsold hero
    // counts as claimed too and the calendar is finished.
    EXPECT_EQ("5", saved("select oskraGiftIndex1 from user"));
    EXPECT_EQ(1u, bought.size());
    EXPECT_FALSE(isOpen(OskraGiftDate2Layer::kUiId));
    EXPECT_FALSE(isOpen(OskraGiftLayer::kUiId)) << "the calendar closes on the purchase";

    std::vector<std::string>& over = watch("OSKRA_GIFT_DATE_FINISH");
    // Empties the reminders left by the purchase, so that only the one from reopening is compared.
    reminds();
    open();
    EXPECT_FALSE(isOpen(OskraGiftLayer::kUiId)) << "every reward counts as claimed";
    EXPECT_EQ(1u, over.size());
    EXPECT_EQ(std::vector<std::string>{tr("活动已结束")}, reminds());
}

TEST_F(GiftCalendar, AFreeMakeUpPassesTheCoinCheckWithNoCoins)
{
    setSetting(kHeader + "0,1,500,0;0,101,2,0;2,101004,301-5,0");
    setClaim(-1, "");
    // setClaim has just put the five standard rewards into the hub, so the free setting must be
    // set again after it to match the file.
    hub->setOskraGiftData(kHeader + "0,1,500,0;0,101,2,0;2,101004,301-5,0");
    // With a price of 0 and a balance of 0 the check has to accept equal amounts.
    save->setVirNumber(1, 0, true);
    OskraGiftLayer* layer = openIn(2, "");
    ASSERT_NE(nullptr, layer);
    layer->onDate2(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    OskraGiftDate2Layer* popup = openScreen<OskraGiftDate2Layer>(OskraGiftDate2Layer::kUiId);
    ASSERT_NE(nullptr, popup);
    popup->onOk(nullptr, engine::ui::TOUCH_EVENT_ENDED);
    EXPECT_EQ(500, currency(1));
    EXPECT_EQ(2, backpack(101));
    // Three rewards in this setting, so 3 again means that all of them are done.
    EXPECT_EQ("3", saved("select oskraGiftIndex1 from user"));
}

