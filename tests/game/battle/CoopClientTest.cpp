/*
 * Plays the client's side of a co-op battle by handing it the host's JSON messages and checking
 * the roles, HUD, save and screens that result. The tests start a battle, most of them through
 * enterAsClient, then announce roles with addRole under a unique id, which later messages and
 * mirroredRole use to find the same role. Messages pass through the one shared BluetoothHelper and
 * take effect during the call, so most checks follow receive directly, without an engine step. A
 * role can be placed once the battle has its map, which is why entering comes first.
 */
#include "game/battle/BluetoothHelper.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/VZSkillControlButton.h"
#include "game/data/DataCacheManager.h"
#include "game/data/VZAttackHurtData.h"
#include "engine/widgets/Button.h"
#include "game/battle/VZBlueMissionManager.h"
#include "game/battle/VZWinPresenter.h"
#include "game/battle/VZWinView.h"
#include "engine/ext/ControlButton.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/actions/Animation.h"
#include "game/ui/UIObject.h"
#include "game/data/VZMissionRewardData.h"
#include "game/battle/VZMap.h"
#include "game/common/HostHooks.h"
#include "engine/base/String.h"
#include "game/battle/VZAction.h"
#include "game/battle/VZAnimate.h"
#include "game/data/BackPackData.h"
#include "game/data/VZAnimateData.h"
#include "game/data/VZHit.h"
#include "game/data/MissionSelectHeroData.h"
#include "tests/game/battle/MissionRun.h"

namespace {

// The sample's first mission on a co-op client: the link is up, this device is not the host, and
// the battle is entered as the host's ENTERG has it; afterwards the host's messages arrive as texts.
class CoopClientTest : public battletest::MissionRun {
protected:
    void SetUp() override
    {
        MissionRun::SetUp();
        // The hook is in place before the link is reported as up, so what the client sends from
        // then on lands in m_sent.
        HostHooks::shared().writeDataToConnect = [this](const std::string& text) { m_sent.push_back(text); };
        BluetoothHelper::share()->setConnectBluetooth(true);
    }

    // The client chose hero 1003 for the mission's type before the host's ENTERG.
    bool enterAsClient()
    {
        MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
        lineUp->getDicHeros()->setObject(engine::String::create("1003"), "1003");
        data()->setMissionSelectHeroData(lineUp);
        // ROLE1 is the host's hero and ROLE2 this client's own, so the battle later steers 1003
        // and treats 1002 as a partner.
        receive(R"({"ENTERG":"1","MID":"101","ROLE1":"1002","ROLE2":"1003"})");
        // Entering takes engine steps. The tests assert this result first, because battle() and
        // its roles are of use only once a current mission exists and has started.
        return qvtest::stepUntilAnswered(m_engine, [] {
            VZMission* mission = VZMission::currentMission();
            return mission && mission->isStarted();
        }, 10.0);
    }

    // Delivers one message as if it had come over the link. The pointer it passes is valid for the
    // length of the call.
    static void receive(const std::string& text) { BluetoothHelper::share()->receiveBluetoothData(text.c_str()); }

    // The cast gives null when another kind of manager runs the battle, so a result that is not
    // null also proves that the co-op client's manager is in charge.
    static VZBlueMissionManager* client() { return dynamic_cast<VZBlueMissionManager*>(battle()); }

    // Announces a role at height 100. Type 0 puts it among the partners and type 1 among the
    // enemies; unique becomes the UID by which later messages address it.
    static void addRole(const std::string& id, int unique, int type, float x)
    {
        // The numbers travel as quoted text, and to_string writes a float with six decimals: an x
        // of 300 is sent as "300.000000".
        receive(R"({"AR":"1","ID":")" + id + R"(","UID":")" + std::to_string(unique) + R"(","L":"500","T":")" +
                std::to_string(type) + R"(","X":")" + std::to_string(x) + R"(","Y":"100","B":"0"})");
    }

    // The picture of a hero's first skill button.
    static std::string skillIcon(const std::string& heroId)
    {
        // Attack records are cached under the hero's id and the skill's name, such as "1003_Q1". A
        // missing record gives an empty text, so a test must check for that before it compares
        // pictures.
        const auto* attack = dynamic_cast<VZAttackHurtData*>(
            DataCacheManager::shareManager()->getDicAttackDataCache()->objectForKey(heroId + "_Q1"));
        return attack ? attack->getIcon() : std::string();
    }

    // The texts the client wrote to the link, oldest first.
    std::vector<std::string> m_sent;
};

TEST_F(CoopClientTest, TheClientMirrorsTheRolesTheHostAnnounces)
{
    ASSERT_TRUE(enterAsClient());
    ASSERT_NE(nullptr, client());
    ASSERT_FALSE(m_sent.empty());
    // A find result of 0 means that the message begins with this text; the value after L is left
    // open. The client answers the host's ENTERG with its own hero, 1003.
    EXPECT_EQ(0u, m_sent[0].find(R"({"STARTG":"1003","L":")"));
    // The client places nobody by itself: the field stays empty until the host announces roles.
    EXPECT_EQ(0u, battle()->getArrayRoles()->count());

    // The host's hero arrives first and must not be taken for the client's own, so there is still
    // no steered hero afterwards.
    addRole("1002", 1000, 0, 300);
    EXPECT_EQ(nullptr, battle()->getHero());
    auto* hud = screenOf<FightControlLayer>(ui()->getUIObject(0));
    ASSERT_NE(nullptr, hud);
    const std::string icon = skillIcon("1003");
    ASSERT_FALSE(icon.empty());
    // Both comparisons guard the later check of the button. If the two heroes shared a picture, or
    // the button already showed it, finding it there would prove nothing.
    EXPECT_NE(icon, skillIcon("1002")) << "the two heroes' skills look apart";
    EXPECT_NE(icon, hud->getSkillButton(0)->getButton()->getTextureNormal());
    addRole("1003", 1001, 0, 320);
    // Announcing 1003 makes that role the steered hero and changes the skill button within the
    // same call.
    VZRole* own = client()->mirroredRole(1001);
    ASSERT_NE(nullptr, own);
    EXPECT_EQ(own, battle()->getHero());
    EXPECT_EQ(icon, hud->getSkillButton(0)->getButton()->getTextureNormal()) << "the HUD shows the own hero's skills";
    EXPECT_EQ(2u, battle()->getArrayRoles()->count());
    EXPECT_EQ(2u, battle()->getArrayPartner()->count());

    addRole("2001", 1, 1, 700);
    VZRole* monster = client()->mirroredRole(1);
    ASSERT_NE(nullptr, monster);
    EXPECT_TRUE(battle()->getArrayEnemy()->containsObject(monster));
    EXPECT_EQ(100, monster->getRoleSubType());
    // Thirty frames without a word from the host leave the monster at 700: the client does not
    // walk it on its own.
    m_engine.step(30);
    EXPECT_FLOAT_EQ(700, monster->getPositionX());
}

TEST_F(CoopClientTest, PositionsFollowOnlyALeadOfMoreThanThreePoints)
{
    ASSERT_TRUE(enterAsClient());
    addRole("2001", 1, 1, 700);
    VZRole* monster = client()->mirroredRole(1);
    ASSERT_NE(nullptr, monster);
    // The reports below repeat the monster's own height, so that x is all that can move it.
    const float y = monster->getPositionY();
    struct Move {
        float x;
        float expected;
    };
    // The cases build on one another. A report of 690 lies behind 700 and is not followed; 704
    // leads by 4 and is taken; 707.5 then leads 704 by 3.5 and is not. Reordering them changes the
    // expected positions.
    for (const Move move : {Move{690, 700}, Move{704, 704}, Move{707.5f, 704}}) {
        receive(R"({"RP":"1","UID":"1","X":")" + std::to_string(move.x) + R"(","Y":")" + std::to_string(y) +
                R"(","SX":"2.5","SY":"0","MX":"0"})");
        EXPECT_FLOAT_EQ(move.expected, monster->getPositionX()) << move.x;
        // The speed is taken over even when the position is held back.
        EXPECT_FLOAT_EQ(2.5f, monster->getSpeedMoveX());
    }
    receive(R"({"RS":"1","K":"die","S":"21","U":"1","B":"0","X":"704","Y":"100","MX":"0","F":"0"})");
    // The death message takes the role out of the lookup at once.
    EXPECT_EQ(nullptr, client()->mirroredRole(1));
    // A position that arrives after the death finds no role under UID 1, so x keeps its last value
    // of 704.
    receive(R"({"RP":"1","UID":"1","X":"900","Y":"100","SX":"0","SY":"0","MX":"0"})");
    EXPECT_FLOAT_EQ(704, monster->getPositionX());
}

TEST_F(CoopClientTest, AnAttackOnTheClientShowsTheHitButLeavesLifeAndStatus)
{
    ASSERT_TRUE(enterAsClient());
    addRole("1002", 1000, 0, 300);
    addRole("2001", 1, 1, 400);
    VZRole* hero = client()->mirroredRole(1000);
    VZRole* monster = client()->mirroredRole(1);
    ASSERT_NE(nullptr, hero);
    ASSERT_NE(nullptr, monster);
    m_engine.step();
    // The attack box is set by hand, so that the hit finds the monster without the hero having to
    // play an attack.
    hero->setRCAttack(engine::Rect(0, 0, 400, 90));
    struct Blow {
        int level;
        bool knocksBack;
    };
    // A hit no stronger than the role's resistance only shows; a stronger one would knock it back
    // and is handled, yet the life and the animation still wait for the host.
    for (const Blow blow : {Blow{0, false}, Blow{99, true}}) {
        VZHit* hit = VZHit::create();
        hit->initWith("1002", "test_hit");
        hit->setAttackLV(blow.level);
        hit->setBeAttackName("1");
        hit->setHurt(1.0f);
        // The attack record is borrowed from the hero's own action A1, which gives the hit the
        // values of a loaded skill.
        hit->setAttackHurtData(hero->actionNamed("A1")->getAnimate()->getAnimateData()->getAttackData());
        // Life and status are read anew for each blow, just before it lands, so that a change is
        // put down to the right one.
        const long life = monster->getLife();
        const int status = monster->getAnimationStatus();
        bool handled = false;
        // The struck roles come back in the array, while handled tells whether the blow was strong
        // enough to knock back: false for level 0, true for level 99. Both blows must list the
        // monster.
        engine::Array* targets = battle()->hit(hero, hit, handled, nullptr);
        ASSERT_EQ(1u, targets->count()) << blow.level;
        EXPECT_EQ(monster, targets->objectAtIndex(0));
        EXPECT_EQ(blow.knocksBack, handled) << blow.level;
        EXPECT_EQ(life, monster->getLife()) << blow.level;
        EXPECT_EQ(status, monster->getAnimationStatus()) << blow.level;
    }
}

TEST_F(CoopClientTest, TheHostsLootIsGrantedOnlyAsTheBattleCouldDropIt)
{
    ASSERT_TRUE(enterAsClient());
    const double coins = save()->getVirNumber(1);
    const double diamonds = save()->getVirNumber(2);
    // Adds up the amounts of all backpack entries with this item id, and gives 0 when there is
    // none.
    auto owned = [](int itemId) {
        int count = 0;
        for (const auto& element : *save()->getBackPackData()->getDicPackItems()) {
            auto* item = static_cast<BackPackItemData*>(element.getObject());
            count += item->getItemID() == itemId ? item->getItemNum() : 0;
        }
        return count;
    };
    // The two lists below pair up by position: id 1 with 500, 101 with 2, 2 with 300, 5465 with 1,
    // 301 with -5 and 1101 with 999999. The seventh id, 1201, has no partner.
    const int items = owned(101);
    // Diamonds, an item the mission cannot drop, a negative and a huge count, and an id without a
    // count are refused; the coins and the item 101 are granted.
    receive(R"({"GD":"1","UID":"1:101:2:5465:301:1101:1201","UNUM":"500:2:300:1:-5:999999"})");
    // The same message also ends the battle with a win, whose reward adds copper to the coins. It
    // is worked out here from the mission, since the balance grows by both amounts.
    VZMissionRewardData* reward = VZMissionRewardData::create();
    reward->initWitID(data()->getCurrentMission(-1));
    EXPECT_DOUBLE_EQ(coins + 500 + reward->getCopper(), save()->getVirNumber(1)) << "the drop and the win screen's reward";
    EXPECT_DOUBLE_EQ(diamonds, save()->getVirNumber(2));
    EXPECT_EQ(items + 2, owned(101));
    EXPECT_EQ(0, owned(301));
    EXPECT_EQ(0, owned(1101));
    EXPECT_EQ(0, owned(1201));
    // The win screen is already open when receive returns; no frame has to pass.
    ASSERT_TRUE(ui()->hasUIObject(41));
    auto* win = screenOf<VZWinView>(ui()->getUIObject(41));
    ASSERT_NE(nullptr, win);
    ASSERT_EQ(2u, win->getPresenter()->getArrayItems()->count()) << "the win screen lists what was granted";
    EXPECT_FALSE(win->getContBtnAgain()->isVisible()) << "the client follows the host's choice";
}

TEST_F(CoopClientTest, MessagesBeforeTheMapOrForRolesNotLoadedAreIgnored)
{
    // This manager exists before any battle is entered, so it has no map on which to place the
    // announced role.
    VZBlueMissionManager* early = VZBlueMissionManager::create();
    addRole("2001", 1, 1, 700);
    EXPECT_EQ(nullptr, early->mirroredRole(1));

    ASSERT_TRUE(enterAsClient());
    addRole("9999", 2, 1, 700);
    // Since 9999 was refused, UID 2 stands for nobody. State and life messages for it must pass
    // without creating a role.
    receive(R"({"RS":"1","K":"attack","S":"3","U":"2","B":"0","X":"1","Y":"1","MX":"0","F":"0"})");
    receive(R"({"ROLELIFE":"1","UID":"2","AL":"0","L":"1","H":"5","IC":"0","IH":"1"})");
    EXPECT_EQ(nullptr, client()->mirroredRole(2));
    EXPECT_EQ(0u, battle()->getArrayEnemy()->count());
}

// The first battle after connecting starts from the host's mission screen: the client plays the
// mission as an ordinary one with its own hero and never learnt the host's, so the host's hero is
// loaded when the host announces it; what is neither loaded nor a catalogue hero stays refused.
TEST_F(CoopClientTest, TheHostsHeroOfAMissionChoiceStartIsLoadedWhenAnnounced)
{
    ASSERT_TRUE(enter(1, "101", {"1003"}));
    ASSERT_NE(nullptr, client());
    VZRole* own = battle()->getHero();
    ASSERT_NE(nullptr, own);
    engine::Dictionary* records = DataCacheManager::shareManager()->getDicMonsterDataCache();
    // This precondition gives the test its meaning: were 1002 already loaded, the announcement
    // would not have to load anything.
    ASSERT_EQ(nullptr, records->objectForKey("1002")) << "the host's hero is not among the loaded records";

    addRole("1002", 1000, 0, 300);
    VZRole* host = client()->mirroredRole(1000);
    ASSERT_NE(nullptr, host);
    ASSERT_NE(nullptr, host->getMonsterData());
    EXPECT_EQ("1002", host->getMonsterData()->getID());
    EXPECT_NE(nullptr, host->getParent()) << "it stands on the battle layer";
    EXPECT_FALSE(host->actionNamed("A1")->getAnimate()->getAnimation()->getFrames().empty())
        << "its sheets were loaded with its record";
    // The late arrival of the host's hero must not take over the controls; it joins as a partner.
    EXPECT_EQ(own, battle()->getHero()) << "the client still steers its own hero";
    EXPECT_TRUE(battle()->getArrayPartner()->containsObject(host));
    EXPECT_TRUE(battle()->getArrayRoles()->containsObject(host));

    struct Refused {
        const char* id;
        int type;
        const char* why;
    };
    // The counts are taken after the host's hero joined, so the refused roles below must leave
    // them exactly as they are.
    const size_t partners = battle()->getArrayPartner()->count();
    const size_t enemies = battle()->getArrayEnemy()->count();
    for (const Refused role : {Refused{"9999", 0, "no role of the tables"}, Refused{"3001", 0, "a role, not a hero"},
             Refused{"1004", 1, "a hero announced as an enemy"}}) {
        // UID 2 can serve all three cases because none of them is accepted. The record cache is
        // checked too, so that a refused role leaves no data behind.
        addRole(role.id, 2, role.type, 500);
        EXPECT_EQ(nullptr, client()->mirroredRole(2)) << role.why;
        EXPECT_EQ(nullptr, records->objectForKey(role.id)) << role.why;
    }
    EXPECT_EQ(partners, battle()->getArrayPartner()->count());
    EXPECT_EQ(enemies, battle()->getArrayEnemy()->count());
}

TEST_F(CoopClientTest, TheHostsFailEffectLeavesTheClientsBattleOpenUntilItIsSentHome)
{
    ASSERT_TRUE(enterAsClient());
    addRole("1003", 1001, 0, 320);
    receive(R"({"GE":"2"})");
    // The frames give a result screen time to appear; the battle must still be running after them.
    m_engine.step(150);
    EXPECT_FALSE(ui()->hasUIObject(40));
    EXPECT_NE(nullptr, VZMission::currentMission());
    receive(R"({"EMCG":"1"})");
    // EMCG is what sends the client home, and screen 1 may take some frames to open.
    EXPECT_TRUE(qvtest::stepUntilAnswered(m_engine, [] { return ui()->hasUIObject(1); }, 10.0));
}

} // namespace
