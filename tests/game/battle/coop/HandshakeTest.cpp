/*
 * Brings the client's start text and the end of loading together in either order and checks that
 * the parked screen 102 returns once both have happened. SetUp parks the screen as the host,
 * receive delivers the text, and hostLoaded runs the root scene's loading end. The last case runs
 * that same loading end as the client, where it writes the start text.
 */
#include "game/app/VZGameScene.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/battle/coop/CoopFixture.h"

namespace {

using cooptest::CoopTest;

const char* const kStart = R"({"STARTG":"1003","L":"900","C":"150","A":"80","D":"40"})";
const int kLoadingStatusBluetooth = 4;

// The host's side of a co-op start: a screen parked while the battle loads, which the host's
// start shows again, and the root scene's loading end of a co-op battle.
class HandshakeTest : public CoopTest {
protected:
    void SetUp() override
    {
        CoopTest::SetUp();
        m_host = true;
        ui()->pushUi(ui()->createUi(102, nullptr));
        // The screen must be absent here, because its later presence is what started() takes as
        // the start.
        ASSERT_FALSE(ui()->hasUIObject(102));
    }

    // Acts for the side that m_host names, so the client case uses it too.
    static void hostLoaded()
    {
        VZGameScene* scene = VZGameScene::shareGameScene();
        scene->setLoadingStatus(kLoadingStatusBluetooth);
        scene->loadingEnd();
    }

    bool started() const { return ui()->hasUIObject(102); }
};

TEST_F(HandshakeTest, TheClientStartingFirstIsRecordedAndTheHostStartsWhenLoaded)
{
    receive(kStart, true);
    EXPECT_TRUE(link()->getClientStart());
    EXPECT_TRUE(link()->getCltSelCmp());
    EXPECT_EQ("1003", link()->getPeerHeroId());
    EXPECT_EQ(900, link()->getLife());
    EXPECT_EQ(150, link()->getCrit());
    EXPECT_EQ(80, link()->getAttack());
    EXPECT_EQ(40, link()->getDefence());
    EXPECT_FALSE(started());

    hostLoaded();
    EXPECT_TRUE(link()->getBlueHostLoadComplete());
    EXPECT_TRUE(started());
    EXPECT_TRUE(toasts().empty());
}

TEST_F(HandshakeTest, TheHostLoadedFirstWaitsForTheClientsStart)
{
    hostLoaded();
    EXPECT_FALSE(started());
    EXPECT_EQ(std::vector<std::string>{herotest::tr("等待副机启动游戏!")}, toasts());

    receive(kStart, true);
    EXPECT_TRUE(started());
}

TEST_F(HandshakeTest, TheClientsLoadingEndReportsItsHero)
{
    m_host = false;
    saveLineUpOfType(1, {"1002"});
    MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
    lineUp->initWithMissionType(1);
    hub->setMissionSelectHeroData(lineUp);
    hostLoaded();
    ASSERT_EQ(1u, m_sent.size());
    // A position of 0 pins the beginning of the text; the values behind it depend on the hero.
    EXPECT_EQ(0u, m_sent[0].find(R"({"STARTG":"1002","L":")"));
    EXPECT_TRUE(started());
    EXPECT_EQ(std::vector<std::string>{herotest::tr("等待主机启动游戏!")}, toasts());
}

} // namespace
