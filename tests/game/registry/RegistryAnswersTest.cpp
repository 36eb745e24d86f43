/*
 * Checks the answers the screen manager gives about everything that is open: whether the back key
 * and notices are allowed, which scroll views to lock, when the arena may start, and what is
 * announced and reported. The tests open screens by id and then look at the manager's answers, at
 * the notifications recorded by the fixture and, for reports, at a local analytics server. Hooks
 * and creators are replaced before the screens are opened, so that the manager meets the wanted
 * behaviour when it asks.
 */
#include "RegistryFixture.h"

#include "engine/base/Array.h"
#include "engine/ext/ScrollView.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/net/HttpClient.h"
#include "game/common/InAppEventManager.h"
#include "game/common/HostHooks.h"
#include "game/data/ModesHooks.h"
#include "game/ui/views/VZPageLayer.h"
#include "tests/support/OnlineSetting.h"
#include "tests/support/WorkerWait.h"
#include "tools/servers/AnalyticsServer.h"

#include <rapidjson/document.h>

#include <set>

using registrytest::ProbeLog;
using registrytest::ProbeUI;
using registrytest::RegistryTest;

TEST_F(RegistryTest, BackKeyAndNoticeAnswersFollowTheOpenScreens)
{
    // Screen 70 gets the probe wrapper because its answer to the back key can be switched through
    // the shared buying flag.
    ASSERT_TRUE(UIIdTable::setCreator(70, &ProbeUI::make));
    const struct {
        std::vector<int> open;
        bool buying;
        bool backKey;
        bool notice;
    } cases[] = {
        {{1, 3}, false, true, true},     {{1, 3, 41}, false, false, true}, {{40}, false, false, true},
        {{218}, false, false, true},     {{2}, false, false, false},       {{1, 3, 212}, false, true, false},
        {{309}, false, true, false},     {{1, 3, 70}, false, true, true},  {{1, 3, 70}, true, false, true},
        {{10, 42}, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.open) + (c.buying ? " buying" : ""));
        // Screens left from the case before would still have a say in the answers.
        ui()->removeAllUIObjects();
        // The flag is shared between cases, so each case sets it, also to false.
        ProbeLog::shared().buying = c.buying;
        open(c.open);
        EXPECT_EQ(c.backKey, ui()->supportAndroidBackUI());
        EXPECT_EQ(c.notice, ui()->supportNoticeUI());
    }
}

TEST_F(RegistryTest, ScrollLockSwitchesOffTheTouchableVisibleViewsLastInFirstOut)
{
    engine::Node* screen = engine::Node::create();
    ui()->getUiLayer()->addChild(screen);
    // Adds a scroll view to the given parent, by default one that takes touches.
    auto view = [](engine::Node* parent, bool touch = true) {
        engine::ScrollView* scroll = engine::ScrollView::create(engine::Size(100, 100));
        scroll->setTouchEnabled(touch);
        parent->addChild(scroll);
        return scroll;
    };
    engine::ScrollView* plain = view(screen);
    // A view that takes touches itself but sits under an invisible node must not be collected.
    engine::Node* hidden = engine::Node::create();
    hidden->setVisible(false);
    screen->addChild(hidden);
    view(hidden);
    // This one is off from the start, and the next view lies inside it; neither may appear in the
    // result.
    engine::ScrollView* off = view(screen, false);
    engine::ScrollView* underOff = view(off);
    engine::ScrollView* outer = view(screen);
    engine::ScrollView* inner = view(outer);
    VZPageLayer* pages = VZPageLayer::create(VZPageLayer::kDirectionHorizontal);
    pages->setTouchEnabled(true);
    screen->addChild(pages);

    // The result lists parents before their children and siblings in child order. The page layer
    // is found as well, though it is another type.
    engine::Array* found = ui()->getCurAllScrollView();
    EXPECT_EQ((std::vector<engine::Ref*>{plain, outer, inner, pages}), found->getObjects());

    ui()->pushCurScrollViewUnEnable();
    // The popup is added after the first push, so that push does not know it and it needs one of
    // its own.
    engine::ScrollView* popup = view(screen);
    ui()->pushUnEnableScrollView(popup);
    for (engine::Layer* each : std::vector<engine::Layer*>{plain, outer, inner, pages, popup}) {
        EXPECT_FALSE(each->isTouchEnabled());
    }
    EXPECT_TRUE(underOff->isTouchEnabled()) << "what lies under a switched-off view is not collected";
    // Each push is one entry, and a pop switches on only the views of the newest entry.
    ui()->popUnEnableScrollView();
    EXPECT_TRUE(popup->isTouchEnabled());
    EXPECT_FALSE(plain->isTouchEnabled()) << "only the second push is undone";
    ui()->popUnEnableScrollView();
    for (engine::Layer* each : std::vector<engine::Layer*>{plain, outer, inner, pages}) {
        EXPECT_TRUE(each->isTouchEnabled());
    }
    EXPECT_FALSE(off->isTouchEnabled()) << "a view that was off stays off";
    // Nothing is left to undo, and popping once more is allowed.
    ui()->popUnEnableScrollView();

    // The push also accepts a whole array as one entry. Once the pool is cleared, the pop after it
    // finds no entry and the views stay off.
    ui()->pushUnEnableScrollView(ui()->getCurAllScrollView());
    ui()->clearUnEnableScrollviewPool();
    ui()->popUnEnableScrollView();
    EXPECT_FALSE(plain->isTouchEnabled()) << "clearing forgets without switching back on";
}

// The layout files' scroll views and lists are widgets, not layers: the lock takes them as well.
TEST_F(RegistryTest, ScrollLockTakesTheLayoutFilesScrollViewsAndLists)
{
    engine::Node* screen = engine::Node::create();
    ui()->getUiLayer()->addChild(screen);
    engine::ui::ScrollView* scroll = engine::ui::ScrollView::create();
    scroll->setTouchEnabled(true);
    screen->addChild(scroll);
    engine::ui::ListView* list = engine::ui::ListView::create();
    list->setTouchEnabled(true);
    scroll->addChild(list);
    engine::ScrollView* layer = engine::ScrollView::create(engine::Size(100, 100));
    layer->setTouchEnabled(true);
    screen->addChild(layer);

    // The list sits inside the scroll view and is still collected, after its parent. Widgets and
    // layers share one result in child order.
    EXPECT_EQ((std::vector<engine::Ref*>{scroll, list, layer}), ui()->getCurAllScrollView()->getObjects());
    ui()->pushCurScrollViewUnEnable();
    EXPECT_FALSE(scroll->isTouchEnabled());
    EXPECT_FALSE(list->isTouchEnabled());
    EXPECT_FALSE(layer->isTouchEnabled());
    // The list is already off from the first push. Popping this second entry switches it on
    // although the older entry still holds it, so locks on the same view are not counted.
    ui()->pushUnEnableScrollView(list);
    ui()->popUnEnableScrollView();
    EXPECT_TRUE(list->isTouchEnabled());
    EXPECT_FALSE(scroll->isTouchEnabled());
    ui()->popUnEnableScrollView();
    EXPECT_TRUE(scroll->isTouchEnabled());
    EXPECT_TRUE(layer->isTouchEnabled());
}

TEST_F(RegistryTest, TheArenaStartsAtOnceWhenSignedInElseAfterTheSignInAnswer)
{
    std::string token;
    bool arenaStarts = true;
    std::vector<std::string> logins;
    // The hooks read the local variables by reference, so changing the token or the arena's answer
    // below takes effect on the next call.
    HostHooks::shared().getToken = [&token] { return token; };
    ModesHooks::shared().startArenaMain = [&arenaStarts] { return arenaStarts; };
    HostHooks::shared().gotoLogin = [&logins](bool show, const std::string& from) {
        logins.push_back((show ? "show " : "") + from);
    };
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();

    open({414, 308, 309, 310});
    // Without a token each call asks for a login and waits for the sign-in notification. The
    // recorded texts have no "show " in front, so the login is asked for with false.
    ui()->startArena(nullptr);
    ui()->startArena(nullptr);
    EXPECT_EQ((std::vector<std::string>{"UIManager::startArena", "UIManager::startArena"}), logins);
    EXPECT_TRUE(centre->hasObserver(ui(), "EVENT_LOGIN_SUCCESS"));
    EXPECT_TRUE(ui()->hasUIObject(308));

    token = "signed";
    arenaStarts = false;
    // The answer is used once: the observer is gone afterwards even though the arena refused to
    // start, and two requests leave no second one behind.
    centre->postNotification("EVENT_LOGIN_SUCCESS");
    EXPECT_FALSE(centre->hasObserver(ui(), "EVENT_LOGIN_SUCCESS"));
    EXPECT_TRUE(ui()->hasUIObject(308)) << "a locked arena leaves the activities open";

    arenaStarts = true;
    // Signed in now, so the arena starts within the call. That closes the activity screens 308 to
    // 310 but not 414, and no further login is recorded.
    ui()->startArena(nullptr);
    for (int id : {308, 309, 310}) {
        EXPECT_FALSE(ui()->hasUIObject(id)) << id;
    }
    EXPECT_TRUE(ui()->hasUIObject(414));
    EXPECT_EQ(2u, logins.size());
    // Nobody is waiting for this sign-in any more, so the three closings stay the last
    // notifications.
    centre->postNotification("EVENT_LOGIN_SUCCESS");
    using Posted = std::vector<std::pair<std::string, int>>;
    const Posted closes = {{"EVENT_REMOVE_UI", 308}, {"EVENT_REMOVE_UI", 309}, {"EVENT_REMOVE_UI", 310}};
    // Guards the step back by three from the end of the list below.
    ASSERT_LE(3u, m_posted.size());
    EXPECT_EQ(closes, Posted(m_posted.end() - 3, m_posted.end()));
}

TEST_F(RegistryTest, OpeningsAreAnnouncedAndReportedButAFailedBuildIsNot)
{
    qvserver::AnalyticsServer server;
    ASSERT_TRUE(server.start());
    const std::string url = server.url();
    qvtest::setOnlineSetting("app_event_url", url);
    // A creator that returns null plays a listed screen whose build fails.
    ASSERT_TRUE(UIIdTable::setCreator(216, [](engine::Ref*) -> UIObject* { return nullptr; }));

    open({1, 3, 2, 215});
    EXPECT_EQ(nullptr, ui()->showUIById(10, nullptr)) << "an id without a screen";
    EXPECT_EQ(nullptr, ui()->showUIById(216, nullptr)) << "a screen that failed to build";
    EXPECT_EQ(nullptr, layerOf(216));
    EXPECT_FALSE(ui()->hasUIObject(216));

    // Id 10 has no screen, yet it is kept in the list and announced like the others. The failed
    // 216 leaves no trace in the list, the layer or the notifications.
    EXPECT_EQ((std::vector<int>{1, 3, 2, 215, 10}), ui()->getCurUiList());
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"EVENT_SHOW_UI", 1}, {"EVENT_SHOW_UI", 3},
                                                         {"EVENT_SHOW_UI", 2}, {"EVENT_SHOW_UI", 215},
                                                         {"EVENT_SHOW_UI", 10}}),
              takePosted());
    EXPECT_FALSE(ui()->getBackMain());

    // Reports travel over the network, so the engine is stepped until two have arrived. The three
    // further frames give an unexpected third one the chance to show up before counting.
    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [&] { return server.posts().size() >= 2; }));
    m_engine.step(3);
    const std::vector<qvserver::AnalyticsPost> posts = server.posts();
    ASSERT_EQ(2u, posts.size());
    // A set, because the two reports may arrive in either order.
    std::set<int> reported;
    for (const qvserver::AnalyticsPost& post : posts) {
        rapidjson::Document json;
        json.Parse(post.analysisLog.c_str());
        // The first element may only be read once the answer is known to be an array.
        ASSERT_TRUE(json.IsArray()) << post.analysisLog;
        const rapidjson::Value& event = json[0];
        EXPECT_STREQ("game_ui", event["tab_name"].GetString());
        EXPECT_EQ(1, event["dvalue"].GetInt());
        const int id = event["tab_data"]["ui_id"].GetInt();
        EXPECT_EQ(std::to_string(id), event["dkey"].GetString());
        reported.insert(id);
    }
    // Of the announced ids only 10 and 215 are reported; opening 1, 3 and 2 sends nothing.
    EXPECT_EQ((std::set<int>{10, 215}), reported);
    // The client is stopped while the local server still exists, as the server goes away at the
    // end of the test.
    engine::HttpClient::getInstance()->shutdown();
}
