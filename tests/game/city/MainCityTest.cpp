/*
 * Checks the city screen from its construction to its removal: the figures placed in it, the
 * screens its buttons lead to, the progress gate of the towers, the remembered scroll position,
 * the once-a-day page and the notice picture. Several tests close and reopen the city, because the
 * scroll position is written on leaving and read on entry, while other state lives in the settings
 * or in run flags. Downloads are imitated by calling the response handler directly.
 */
#include "CityFixture.h"

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/widgets/Button.h"
#include "game/city/GuideManager.h"
#include "game/city/MainCityUI2AnimationManager.h"

#include <filesystem>

using citytest::CityTest;
using citytest::tr;

namespace {

class MainCity : public CityTest {
protected:
    // An answer to the notice-image request: the body and its "Content-Length" header line as
    // the server sent it.
    static engine::HttpResponse* noticeAnswer(const std::string& body, const std::string& lengthLine, long code = 200)
    {
        engine::HttpRequest* request = engine::HttpRequest::create();
        request->setTag("getImage");
        auto* response = new engine::HttpResponse(request);
        // The pool frees the response, so callers pass it on without releasing it.
        response->autorelease();
        response->setResponseCode(code);
        // The status line says 200 whatever code was given, so a 404 case is recognisable by the
        // response code alone.
        const std::string header = "HTTP/1.1 200 OK\r\n" + lengthLine + "\r\n\r\n";
        response->getResponseHeader()->assign(header.begin(), header.end());
        response->getResponseData()->assign(body.begin(), body.end());
        return response;
    }
    std::string noticeFile() const { return m_dir.path() + "/" + MainCityUI2::kNoticeFile; }
};

} // namespace

TEST_F(MainCity, IsBuiltFromItsLayoutWithItsBuildingsAndBackgroundFigures)
{
    MainCityUI2* city = openCity();
    ASSERT_NE(nullptr, city);
    ASSERT_NE(nullptr, city->getCityView());
    const std::vector<std::string> placed = armatures(city);
    for (const char* name : {"ui_main_shop", "ui_main_pub", "ui_main_soltmachine", "ui_main_case", "ui_main_list",
                             "ui_main_tower", "ui_main_ani_fountain", "ui_main_ani_flag", "ui_main_ani_walker1",
                             "ui_main_ani_walker2"}) {
        EXPECT_EQ(1, std::count(placed.begin(), placed.end(), name)) << name;
    }
    // The names above account for ten of the eleven; the last is the pub hero, whose name the test
    // leaves open.
    EXPECT_EQ(11u, placed.size()) << "six buildings, two stills, two walkers and one pub hero";
    EXPECT_EQ(nullptr, city->getCityView()->seekWidgetByName("ani_shop")) << "the placeholder is removed";
    auto* button = dynamic_cast<engine::ui::Button*>(city->getCityView()->seekWidgetByName("btn_pub"));
    ASSERT_NE(nullptr, button);
    // The button is fully transparent and serves to take touches, while the armature supplies the
    // picture. The highlight hangs on the button as its user object and shows during a press; a
    // cancelled touch has to hide it again.
    EXPECT_EQ(0, button->getOpacity());
    auto* light = dynamic_cast<engine::Node*>(button->getUserObject());
    ASSERT_NE(nullptr, light);
    EXPECT_FALSE(light->isVisible());
    city->onClickCity(button, engine::ui::TOUCH_EVENT_BEGAN);
    EXPECT_TRUE(light->isVisible());
    city->onClickCity(button, engine::ui::TOUCH_EVENT_CANCELED);
    EXPECT_FALSE(light->isVisible());
}

TEST_F(MainCity, ButtonsMapToTheScreensOfTheirBuildings)
{
    const struct {
        const char* name;
        // An id of 0 means no screen. It is the answer both for a button without a mapping and for
        // a building name that lacks its prefix.
        int id;
    } buttons[] = {{"btn_shop", 70}, {"btn_pub", 212}, {"btn_soltmachine", 215}, {"btn_case", 60},
                   {"btn_list", 200}, {"btn_tower", 403}, {"btn_castle", 0}, {"shop", 0}};
    for (const auto& button : buttons) {
        EXPECT_EQ(button.id, MainCityUI2::viewIdByName(button.name)) << button.name;
    }
}

TEST_F(MainCity, TheTowersOpenFromProgress4025AndThenAskForTheNetwork)
{
    MainCityUI2* city = openCity();
    ASSERT_NE(nullptr, city);
    // Takes away the messages that opening the city may have left, so that each comparison below
    // sees just the toast of its own gate.
    reminds();
    const struct {
        const char* progress;
        // Progress 4024 stops at the lock message. With 4025 the gate is passed and the next
        // obstacle, the network, is what the player hears about. The tower screen stays shut in
        // both cases.
        const char* toast;
    } gates[] = {{"4024", "通关第五章解锁"}, {"4025", "网络连接失败"}};
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.progress);
        setProgress(gate.progress);
        city->showEndlessTower();
        EXPECT_EQ(std::vector<std::string>{tr(gate.toast)}, reminds());
        EXPECT_FALSE(UIManager::shareManager()->hasUIObject(414));
    }
}

TEST_F(MainCity, TheFirstEntryOfARunStartsAtItsPlaceAndLaterEntriesWhereThePlayerLeftIt)
{
    MainCityUI2* city = openCity();
    ASSERT_NE(nullptr, city);
    EXPECT_FLOAT_EQ(-255, city->getCityView()->getInnerContainer()->getPositionX());
    city->getCityView()->getInnerContainer()->setPositionX(-600);
    UIManager::shareManager()->removeUIByID(MainCityUI2::kUiId);
    city = openCity();
    EXPECT_FLOAT_EQ(-600, city->getCityView()->getInnerContainer()->getPositionX()) << "remembered on leaving";

    // With this flag false, leaving the city does not write the position: -700 is lost and the
    // next entry returns to the -600 saved earlier.
    GuideManager::shareManager()->setPausedGame(false);
    city->getCityView()->getInnerContainer()->setPositionX(-700);
    UIManager::shareManager()->removeUIByID(MainCityUI2::kUiId);
    city = openCity();
    EXPECT_FLOAT_EQ(-600, city->getCityView()->getInnerContainer()->getPositionX()) << "not remembered early in the tutorial";

    // The value is emptied while the flag is still false. Were it true, closing the city on the
    // next line would save the current position over the empty text and the default start could
    // not be seen.
    settings()->setStringForKey(MainCityUI2::kScrollPositionKey, "");
    UIManager::shareManager()->removeUIByID(MainCityUI2::kUiId);
    city = openCity();
    EXPECT_FLOAT_EQ(-255, city->getCityView()->getInnerContainer()->getPositionX()) << "nothing remembered";
    // The manager is shared and outlives this test, so the flag goes back to the value under which
    // positions are remembered.
    GuideManager::shareManager()->setPausedGame(true);
}

TEST_F(MainCity, TheMoreAppsPageShowsOnceADayAndThenKeepsTheNoticeBoardShut)
{
    MainCityUI2* city = openCity();
    ASSERT_NE(nullptr, city);
    EXPECT_TRUE(city->getMoreAppsShown());
    EXPECT_EQ(1, settings()->getIntegerForKey("ShowedZeltAD", 0));
    const std::string today = settings()->getStringForKey("ShowZeltADTime", "");
    // The text depends on the day of the run, so its length is checked instead of its content.
    EXPECT_EQ(10u, today.size()) << today;
    m_engine.step(40);
    EXPECT_FALSE(UIManager::shareManager()->hasUIObject(309)) << "not after the more-apps page";

    UIManager::shareManager()->removeUIByID(MainCityUI2::kUiId);
    // Clears the run flags but not the settings, which imitates a second start on the same day.
    // The stored day then holds back the more-apps page, and that leaves room for the notice
    // board.
    MainCityUI2::resetRunFlags();
    city = openCity();
    EXPECT_FALSE(city->getMoreAppsShown()) << "once a day";
    m_engine.step(40);
    EXPECT_TRUE(UIManager::shareManager()->hasUIObject(309)) << "the notice board a second later";
}

TEST_F(MainCity, OnlyAWholeNoticePictureReplacesTheStoredOne)
{
    MainCityUI2* city = openCity();
    ASSERT_NE(nullptr, city);
    std::ofstream(noticeFile(), std::ios::binary) << "old picture";
    settings()->setIntegerForKey(MainCityUI2::kNoticeBytesKey, 11);
    // Each refused answer must leave both the file and its stored byte count alone. The first
    // brings 7 of 12 announced bytes; the third matches its length of 0 but has nothing to store.
    // The accepted one comes last because it overwrites the old picture that the earlier rows
    // expect, and its 12 bytes show that the header name is matched without regard to case.
    const struct {
        const char* name;
        std::string body;
        std::string lengthLine;
        long code;
        const char* stored;
        int storedBytes;
    } answers[] = {
        {"short of its length", "new pic", "Content-Length: 12", 200, "old picture", 11},
        {"not found", "new picture!", "Content-Length: 12", 404, "old picture", 11},
        {"empty", "", "Content-Length: 0", 200, "old picture", 11},
        {"header in lower case", "new picture!", "content-length: 12", 200, "new picture!", 12},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        city->onHttpRequestCompleted(nullptr, noticeAnswer(answer.body, answer.lengthLine, answer.code));
        std::ifstream file(noticeFile(), std::ios::binary);
        EXPECT_EQ(answer.stored, std::string(std::istreambuf_iterator<char>(file), {}));
        EXPECT_EQ(answer.storedBytes, settings()->getIntegerForKey(MainCityUI2::kNoticeBytesKey, -1));
    }
}
