/*
 * Checks the small rank panel of the tower modes: which leaderboard answers it accepts, what it
 * shows from them and which full leaderboard it opens. post() turns an Answer into the payload
 * dictionary and sends it through the NotificationCenter, the panel reacts while it is on the
 * scene, and the tests read its labels, its loading animation and the EVENT_SEASON_AWARD_DATA
 * count. A panel has to be added to the scene before an answer is posted, since it does not listen
 * once it is off the stage.
 */
#include "engine/armature/Armature.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "game/app/HookConnections.h"
#include "game/data/DataManager.h"
#include "game/modes/EndlessRankSmallUI.h"
#include "game/ui/UIManager.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SampleGame.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kTowerBoard = "RVQ_SCROE_new";
// A score holds floor and points in one number, floor * 4194304 + points. Floor 7 with 99 points
// is 29360227; dividing by the factor gives 7 and leaves 99.
const int kFloorFactor = 4194304;

// A leaderboard answer as the host facade posts it.
struct Answer {
    std::string fun = "getRankingDataCallBack";
    std::string board = kTowerBoard;
    int type = 2;
    int listClass = 1;
    int timeIndex = 0;
    std::string ownRow;
};

// The rank is written as a JSON number, but the score as a quoted string.
std::string ownRow(int rank, long long score)
{
    return "{\"NumId\":" + std::to_string(rank) + ",\"Score\":\"" + std::to_string(score) + "\"}";
}

// The package and a fresh save on a headless scene with the screen registry.
class TowerEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        qvtest::useSamplePackage(m_dir.path());
        HookConnections::connectData();
        HookConnections::connectUI();
        HookConnections::connectHost();
        HookConnections::connectModes();
        ASSERT_NE(nullptr, DataManager::shareDataManager());
        m_engine.scene()->addChild(UIManager::shareManager()->getRootLayer(), 10, 2);
        m_listener = engine::Node::create();
        // Holds the node for the whole test, because observers are registered and removed by its
        // address.
        m_listener->retain();
    }
    void TearDown() override
    {
        // The observers go while the listener still exists; releasing it first could leave entries
        // for a dead target.
        engine::NotificationCenter::getInstance()->removeAllObservers(m_listener);
        m_listener->release();
        engine::AutoreleasePool::getInstance()->clear();
    }

    // The counter is captured by reference, so it has to outlive every post of that name.
    void count(const char* name, int& counter)
    {
        engine::NotificationCenter::getInstance()->addObserver(
            m_listener, [&counter](engine::Ref*) { ++counter; }, name, nullptr);
    }

    // The other players' list in "result2" is an empty array in every post, so only the own row
    // can fill the labels.
    static void post(const Answer& answer, const char* name = "INT_RANKING_DATA")
    {
        engine::Dictionary* payload = engine::Dictionary::create();
        payload->setObject(engine::String::create(answer.fun), "fun");
        payload->setObject(engine::String::create(answer.board), "b_id");
        payload->setObject(engine::Integer::create(answer.type), "lboard_type");
        payload->setObject(engine::Integer::create(answer.listClass), "classd");
        payload->setObject(engine::Integer::create(answer.timeIndex), "time_index");
        payload->setObject(engine::String::create(answer.ownRow), "result1");
        payload->setObject(engine::String::create("[]"), "result2");
        engine::NotificationCenter::getInstance()->postNotification(name, payload);
    }

    static std::string text(engine::ui::Widget* root, const char* name)
    {
        auto* label = dynamic_cast<engine::ui::Label*>(root->seekWidgetByName(name));
        return label ? label->getStringValue() : "<none>";
    }


    qvtest::TempDir m_dir;
    qvtest::HeadlessEngine m_engine;
    engine::Node* m_listener = nullptr;
};

TEST_F(TowerEntry, TheRankPanelShowsOnlyTheAnswerOfItsOwnBoardAndPeriod)
{
    EndlessRankSmallUI* panel = EndlessRankSmallUI::create(5);
    ASSERT_NE(nullptr, panel);
    int shown = 0;
    // Counting starts before the panel enters the scene, so a post made on entering would show up
    // as well.
    count("EVENT_SEASON_AWARD_DATA", shown);
    m_engine.scene()->addChild(panel);
    EXPECT_EQ(kTowerBoard, panel->getBoardId());
    ASSERT_NE(nullptr, panel->getLoading());
    EXPECT_TRUE(panel->getLoading()->isVisible()) << "waiting for the host";

    // Starts from an answer the panel accepts, rank 4 on floor 7 with 99 points, and lets the
    // caller change it. Each case below thus differs from a good answer in one respect.
    const auto with = [](auto change) {
        Answer answer;
        answer.ownRow = ownRow(4, 7LL * kFloorFactor + 99);
        change(answer);
        return answer;
    };
    const struct {
        const char* what;
        Answer answer;
    } ignored[] = {
        {"another function", with([](Answer& a) { a.fun = "other"; })},
        {"another board", with([](Answer& a) { a.board = "RVQ_SEASON_SCORE_2"; })},
        {"another period", with([](Answer& a) { a.type = 3; })},
        {"another list class", with([](Answer& a) { a.listClass = 3; })},
        {"an earlier period", with([](Answer& a) { a.timeIndex = 1; })},
        {"an own row that is no object", with([](Answer& a) { a.ownRow = "[1]"; })},
        {"an own row without rank", with([](Answer& a) { a.ownRow = "{\"Score\":\"5\"}"; })},
        {"an own row without score", with([](Answer& a) { a.ownRow = "{\"NumId\":4}"; })},
        {"a negative score", with([](Answer& a) { a.ownRow = ownRow(4, -5); })},
    };
    // One panel takes all the bad answers in turn. After each it must still show the dash, have
    // announced nothing and be waiting, so none of them uses up the wait for the good answer.
    for (const auto& c : ignored) {
        SCOPED_TRACE(c.what);
        post(c.answer);
        EXPECT_EQ("-", text(panel->getRootWidget(), "txt_rank"));
        EXPECT_EQ(0, shown);
        EXPECT_TRUE(panel->getLoading()->isVisible());
    }

    // The good answer arrives under a second notification name, which the panel has to accept as
    // well.
    post(with([](Answer&) {}), "INT_RANKING_END_MODE_DATA");
    EXPECT_EQ("4", text(panel->getRootWidget(), "txt_rank"));
    EXPECT_EQ("7", text(panel->getRootWidget(), "txt_floor_num"));
    EXPECT_EQ("99", text(panel->getRootWidget(), "txt_score"));
    EXPECT_EQ(1, shown);
    EXPECT_FALSE(panel->getLoading()->isVisible());

    // Removal may destroy the panel, so nothing below touches it; only the counter is read.
    panel->removeFromParent();
    // The same good answer under the usual name leaves the count at 1.
    post(with([](Answer&) {}));
    EXPECT_EQ(1, shown) << "off the stage the panel no longer listens";
}

TEST_F(TowerEntry, TheRankPanelOfEachTowerOpensItsLeaderboard)
{
    const struct {
        int mode;
        const char* board;
        int leaderboard;
    } cases[] = {{5, kTowerBoard, 405}, {6, "RVQ_SEASON_SCORE_", 442}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EndlessRankSmallUI* panel = EndlessRankSmallUI::create(c.mode);
        ASSERT_NE(nullptr, panel);
        m_engine.scene()->addChild(panel);
        // A position of 0 means that the id begins with this text. The board id of mode 6 may go
        // on after the prefix, so the whole id is not compared.
        EXPECT_EQ(0u, panel->getBoardId().find(c.board));
        panel->onClickDetail(nullptr, engine::ui::TOUCH_EVENT_ENDED);
        EXPECT_TRUE(UIManager::shareManager()->hasUIObject(c.leaderboard));
        // Closes the leaderboard so that the next mode starts without one open.
        UIManager::shareManager()->removeUIByID(c.leaderboard);
        panel->removeFromParent();
    }
    EXPECT_EQ(nullptr, EndlessRankSmallUI::create(7)) << "no tower of that mode";
}

} // namespace
