/*
 * Plays the client's side of a battle shared by two devices. The host is a set of texts handed to
 * receive, and the tests look at the roles, life, loot and screens that follow. SetUp raises the
 * link first, then a battle is entered, and only then can a role be announced and later addressed
 * by its number. The client mirrors what it is told within limits: numbers out of range, roles
 * that the mission does not place and loot that it cannot drop are refused, and several tests
 * compare the saved goods before and after to show that nothing leaked into the save.
 */
#include "game/battle/coop/BluetoothHelper.h"
#include "game/battle/FightControlLayer.h"
#include "game/battle/VZSkillControlButton.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "engine/widgets/Button.h"
#include "game/battle/coop/VZBlueMissionManager.h"
#include "game/battle/screens/VZWinPresenter.h"
#include "game/battle/screens/VZWinView.h"
#include "engine/ext/ControlButton.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/actions/Animation.h"
#include "game/ui/screens/UIObject.h"
#include "game/data/missions/VZMissionRewardData.h"
#include "game/battle/VZMap.h"
#include "game/common/HostHooks.h"
#include "engine/base/String.h"
#include "game/battle/VZAction.h"
#include "game/battle/VZAnimate.h"
#include "game/data/hub/BackPackData.h"
#include "game/data/hub/VZAnimateData.h"
#include "game/data/hub/VZHit.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "tests/game/battle/MissionRun.h"
#include "tests/game/battle/coop/SavedGoods.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The sample's first mission on a co-op client: the link is up, this device is not the host, and
// the battle is entered as the host's ENTERG has it; afterwards the host's messages arrive as texts.
class CoopClientTest : public battletest::MissionRun {
protected:
    void SetUp() override
    {
        MissionRun::SetUp();
        // What the client would send to the host is gathered in m_sent, where a test can read it.
        HostHooks::shared().writeDataToConnect = [this](const std::string& text) { m_sent.push_back(text); };
        // Must come before a battle is entered, because the link decides that the battle is run by
        // the co-op manager client() looks for.
        BluetoothHelper::share()->setConnectBluetooth(true);
    }

    // The client chose hero 1003 for the mission's type before the host's ENTERG.
    bool enterAsClient()
    {
        // The choice has to be stored before ENTERG arrives: the client's answer names this hero,
        // and the hero announced under the same id becomes its own.
        MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
        lineUp->getDicHeros()->setObject(engine::String::create("1003"), "1003");
        data()->setMissionSelectHeroData(lineUp);
        receive(R"({"ENTERG":"1","MID":"101","ROLE1":"1002","ROLE2":"1003"})");
        return qvtest::stepUntilAnswered(m_engine, [] {
            // There may be no mission yet while the battle loads, so the pointer is tested before
            // it is asked.
            VZMission* mission = VZMission::currentMission();
            return mission && mission->isStarted();
        }, 10.0);
    }

    static void receive(const std::string& text) { BluetoothHelper::share()->receiveBluetoothData(text.c_str()); }

    // Null when the running battle is not a co-op one, which is why tests assert on it before the
    // first use.
    static VZBlueMissionManager* client() { return dynamic_cast<VZBlueMissionManager*>(battle()); }

    static void addRole(const std::string& id, int unique, int type, float x)
    {
        // std::to_string writes six decimals, so 700 travels as 700.000000.
        addRole(id, unique, type, std::to_string(x));
    }
    static void addRole(const std::string& id, int unique, int type, const std::string& x)
    {
        // UID is the number by which later texts address the role, and T is its side: 0 for a
        // hero, 1 for an enemy.
        receive(R"({"AR":"1","ID":")" + id + R"(","UID":")" + std::to_string(unique) + R"(","L":"500","T":")" +
                std::to_string(type) + R"(","X":")" + x + R"(","Y":"100","B":"0"})");
    }

    // The picture of a hero's first skill button.
    static std::string skillIcon(const std::string& heroId)
    {
        const auto* attack = dynamic_cast<VZAttackHurtData*>(
            DataCacheManager::shareManager()->getDicAttackDataCache()->objectForKey(heroId + "_Q1"));
        // Empty when the hero's attacks are not in the cache, so a caller has to rule that out
        // before it compares two icons.
        return attack ? attack->getIcon() : std::string();
    }

    std::vector<std::string> m_sent;
};

TEST_F(CoopClientTest, TheClientMirrorsTheRolesTheHostAnnounces)
{
    ASSERT_TRUE(enterAsClient());
    ASSERT_NE(nullptr, client());
    ASSERT_FALSE(m_sent.empty());
    // Position 0 means that the text begins this way: the first thing sent is the client's answer,
    // which names its chosen hero. What follows the L is left open.
    EXPECT_EQ(0u, m_sent[0].find(R"({"STARTG":"1003","L":")"));
    // Entering puts no role on the field by itself; each one waits for the host's announcement.
    EXPECT_EQ(0u, battle()->getArrayRoles()->count());

    addRole("1002", 1000, 0, 300);
    // Hero 1002 is the host's, so its arrival must not give the client a hero to steer.
    EXPECT_EQ(nullptr, battle()->getHero());
    auto* hud = screenOf<FightControlLayer>(ui()->getUIObject(0));
    ASSERT_NE(nullptr, hud);
    const std::string icon = skillIcon("1003");
    ASSERT_FALSE(icon.empty());
    // With equal icons the two checks of the HUD would prove nothing.
    EXPECT_NE(icon, skillIcon("1002")) << "the two heroes' skills look apart";
    // The button must not show the icon yet, or its change on the arrival of hero 1003 could not
    // be seen.
    EXPECT_NE(icon, hud->getSkillButton(0)->getButton()->getTextureNormal());
    addRole("1003", 1001, 0, 320);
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
    // The host sends nothing during these thirty steps, so the monster must stay at 700 and not
    // walk off by itself.
    m_engine.step(30);
    EXPECT_FLOAT_EQ(700, monster->getPositionX());
}

TEST_F(CoopClientTest, PositionsFollowOnlyALeadOfMoreThanThreePoints)
{
    ASSERT_TRUE(enterAsClient());
    addRole("2001", 1, 1, 700);
    VZRole* monster = client()->mirroredRole(1);
    ASSERT_NE(nullptr, monster);
    // The texts repeat the role's own y, which leaves x as the only coordinate that differs.
    const float y = monster->getPositionY();
    struct Move {
        float x;
        float expected;
    };
    // From 700, the 690 lies behind and is not followed, and 704 leads by four and is taken. From
    // there 707.5 leads by only 3.5, which is not yet enough. The speed is taken over from all
    // three texts.
    for (const Move move : {Move{690, 700}, Move{704, 704}, Move{707.5f, 704}}) {
        receive(R"({"RP":"1","UID":"1","X":")" + std::to_string(move.x) + R"(","Y":")" + std::to_string(y) +
                R"(","SX":"2.5","SY":"0","MX":"0"})");
        EXPECT_FLOAT_EQ(move.expected, monster->getPositionX()) << move.x;
        EXPECT_FLOAT_EQ(2.5f, monster->getSpeedMoveX());
    }
    // Dying takes the role out of the numbered ones, so the next position for number 1 reaches
    // nobody. The role is still read through the pointer fetched earlier.
    receive(R"({"RS":"1","K":"die","S":"21","U":"1","B":"0","X":"704","Y":"100","MX":"0","F":"0"})");
    EXPECT_EQ(nullptr, client()->mirroredRole(1));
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
    // An area wide enough for the hero at 300 to reach the monster at 400.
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
        // The blow borrows the attack data of the hero's own action A1 and sets only level, name
        // and damage itself.
        hit->setAttackHurtData(hero->actionNamed("A1")->getAnimate()->getAnimateData()->getAttackData());
        // Life and status are read again before each blow, so the second one is not measured
        // against the state before the first.
        const long life = monster->getLife();
        const int status = monster->getAnimationStatus();
        // hit reports through this flag, so it starts out false for each blow.
        bool handled = false;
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
    auto owned = [](int itemId) {
        int count = 0;
        for (const auto& element : *save()->getBackPackData()->getDicPackItems()) {
            auto* item = static_cast<BackPackItemData*>(element.getObject());
            // An item may fill several rows of the pack, so the amounts of all rows with its id
            // are added up.
            count += item->getItemID() == itemId ? item->getItemNum() : 0;
        }
        return count;
    };
    const int items = owned(101);
    // Diamonds, an item the mission cannot drop, a negative and a huge count, and an id without a
    // count are refused; the coins and the item 101 are granted once the host has won.
    receive(R"({"GE":"1"})");
    // The two lists are read side by side: 400 of 1 (coins), 2 of 101, 300 of 2 (diamonds), 1 of
    // 5465, -5 of 301 and 999999 of 1101. The id 1201 has no partner in the second list.
    receive(R"({"GD":"1","UID":"1:101:2:5465:301:1101:1201","UNUM":"400:2:300:1:-5:999999"})");
    VZMissionRewardData* reward = VZMissionRewardData::create();
    // The mission's own reward is worked out separately here, because the coins rise by the 400 of
    // the drop and by this amount together.
    reward->initWitID(data()->getCurrentMission(-1));
    EXPECT_DOUBLE_EQ(coins + 400 + reward->getCopper(), save()->getVirNumber(1)) << "the drop and the win screen's reward";
    EXPECT_DOUBLE_EQ(diamonds, save()->getVirNumber(2));
    EXPECT_EQ(items + 2, owned(101));
    EXPECT_EQ(0, owned(301));
    EXPECT_EQ(0, owned(1101));
    EXPECT_EQ(0, owned(1201));
    ASSERT_TRUE(ui()->hasUIObject(41));
    auto* win = screenOf<VZWinView>(ui()->getUIObject(41));
    ASSERT_NE(nullptr, win);
    // Two entries, the coins and item 101; a refused item must not be listed either.
    ASSERT_EQ(2u, win->getPresenter()->getArrayItems()->count()) << "the win screen lists what was granted";
    EXPECT_FALSE(win->getContBtnAgain()->isVisible()) << "the client follows the host's choice";
}

TEST_F(CoopClientTest, MessagesBeforeTheMapOrForRolesNotLoadedAreIgnored)
{
    // A manager that has not entered any mission and so has no map to put a role on.
    VZBlueMissionManager* early = VZBlueMissionManager::create();
    addRole("2001", 1, 1, 700);
    EXPECT_EQ(nullptr, early->mirroredRole(1));

    ASSERT_TRUE(enterAsClient());
    // No record is loaded for 9999, so number 2 stays without a role. The status and life texts
    // that follow address that number and must pass without effect.
    addRole("9999", 2, 1, 700);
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
    // Entered in the ordinary way and not through ENTERG, so the client's hero is on the field
    // before the host announces anything.
    ASSERT_TRUE(enter(1, "101", {"1003"}));
    ASSERT_NE(nullptr, client());
    VZRole* own = battle()->getHero();
    ASSERT_NE(nullptr, own);
    engine::Dictionary* records = DataCacheManager::shareManager()->getDicMonsterDataCache();
    // Checked beforehand, because a record that was already there would hide whether the
    // announcement loads it.
    ASSERT_EQ(nullptr, records->objectForKey("1002")) << "the host's hero is not among the loaded records";

    addRole("1002", 1000, 0, 300);
    VZRole* host = client()->mirroredRole(1000);
    ASSERT_NE(nullptr, host);
    ASSERT_NE(nullptr, host->getMonsterData());
    EXPECT_EQ("1002", host->getMonsterData()->getID());
    EXPECT_NE(nullptr, host->getParent()) << "it stands on the battle layer";
    EXPECT_FALSE(host->actionNamed("A1")->getAnimate()->getAnimation()->getFrames().empty())
        << "its sheets were loaded with its record";
    EXPECT_EQ(own, battle()->getHero()) << "the client still steers its own hero";
    EXPECT_TRUE(battle()->getArrayPartner()->containsObject(host));
    EXPECT_TRUE(battle()->getArrayRoles()->containsObject(host));

    struct Refused {
        const char* id;
        int type;
        const char* why;
    };
    // Counted after the host's hero has joined, so the refusals below must leave exactly these
    // numbers.
    const size_t partners = battle()->getArrayPartner()->count();
    const size_t enemies = battle()->getArrayEnemy()->count();
    for (const Refused role : {Refused{"9999", 0, "no role of the tables"}, Refused{"3001", 0, "a role, not a hero"},
             Refused{"1004", 1, "a hero announced as an enemy"}}) {
        addRole(role.id, 2, role.type, 500);
        EXPECT_EQ(nullptr, client()->mirroredRole(2)) << role.why;
        // A refused id may not leave a record in the cache either, or a later announcement would
        // find it loaded.
        EXPECT_EQ(nullptr, records->objectForKey(role.id)) << role.why;
    }
    EXPECT_EQ(partners, battle()->getArrayPartner()->count());
    EXPECT_EQ(enemies, battle()->getArrayEnemy()->count());
}

TEST_F(CoopClientTest, TheHostsFailEffectLeavesTheClientsBattleOpenUntilItIsSentHome)
{
    ASSERT_TRUE(enterAsClient());
    addRole("1003", 1001, 0, 320);
    // GE carries the outcome: 1 is the win used in the loot test, 2 the loss.
    receive(R"({"GE":"2"})");
    // Plenty of steps for a delayed end to show itself. The mission must still be there
    // afterwards, until EMCG sends the client to the city.
    m_engine.step(150);
    EXPECT_FALSE(ui()->hasUIObject(40));
    EXPECT_NE(nullptr, VZMission::currentMission());
    receive(R"({"EMCG":"1"})");
    EXPECT_TRUE(qvtest::stepUntilAnswered(m_engine, [] { return ui()->hasUIObject(1); }, 10.0));
}

// Counts upwards from the first number: numbers(6, 4) gives 6, 7, 8 and 9, and a count of zero
// gives an empty list.
std::vector<int> numbers(int first, int count)
{
    std::vector<int> list;
    for (int i = 0; i < count; ++i) {
        list.push_back(first + i);
    }
    return list;
}

// One step in a running sequence. Accepted roles stay on the field, so the expected counts are
// totals so far and the order of the rows matters.
struct Announcement {
    const char* name;
    const char* id;
    int type;
    // Announced one after another with the same id and side.
    std::vector<int> numbers;
    // The roles on the field once the step after them has run, and the roles alive beside those
    // of the start: each role, and the aura role of a troll, an archer and a hero.
    size_t enemies;
    size_t partners;
    int alive;
};

// Mission 101 places five goblins (2001), two archers (2002), a troll (2003) and a barrel: nine
// roles, which the host numbers from 1. Heroes take the seats 1000 (the host's) and 1001.
TEST_F(CoopClientTest, TheHostsAnnouncementsAreHeldToWhatTheMissionPlaces)
{
    ASSERT_TRUE(enterAsClient());
    addRole("1002", 1000, 0, 300);
    m_engine.step();
    // The goods held at the start; announcements alone must not change them.
    const cooptest::SavedGoods before = cooptest::SavedGoods::read(save()->getUserInfoDB());
    // Taken after the host's hero has arrived, so that hero and its aura role are part of the base
    // and the rows count from zero.
    const int liveRoles = VZLeakUtils::share()->getCount("VZRole");
    // The last column traced: five goblins make 5, the troll and its aura role bring it to 7, the
    // archer with its own to 9 and the client's hero to 11. Numbers 6 to 9 are within the
    // mission's nine roles, yet a sixth goblin is refused because only five are placed, while 10
    // fails as a number.
    const Announcement steps[] = {
        {"four hundred goblins", "2001", 1, numbers(1, 400), 5, 1, 5},
        {"the host's hero four hundred times on its seat", "1002", 0, std::vector<int>(400, 1000), 5, 1, 5},
        {"goblins beyond the five placed", "2001", 1, numbers(6, 4), 5, 1, 5},
        {"the troll under numbers the host never counts to", "2003", 1, {0, -3, 10, 400}, 5, 1, 5},
        {"the troll", "2003", 1, {6}, 6, 1, 7},
        {"a second troll", "2003", 1, {7}, 6, 1, 7},
        {"a hero off the two seats", "1003", 0, {1002, 999, 1}, 6, 1, 7},
        {"a hero as an enemy", "1003", 1, {8}, 6, 1, 7},
        {"a monster as a hero", "2002", 0, {1001}, 6, 1, 7},
        {"a role of no side", "2002", 2, {8}, 6, 1, 7},
        {"an archer", "2002", 1, {8}, 7, 1, 9},
        {"the client's own hero", "1003", 0, {1001}, 7, 2, 11},
    };
    for (const Announcement& step : steps) {
        SCOPED_TRACE(step.name);
        for (int number : step.numbers) {
            addRole(step.id, number, step.type, 500);
        }
        m_engine.step();
        EXPECT_EQ(step.enemies, battle()->getArrayEnemy()->count());
        EXPECT_EQ(step.partners, battle()->getArrayPartner()->count());
        // A role that was created and then refused would be missing from both arrays but would
        // still raise this count.
        EXPECT_EQ(liveRoles + step.alive, VZLeakUtils::share()->getCount("VZRole")) << "no role lives off the field";
    }
    ASSERT_NE(nullptr, client()->mirroredRole(1000));
    EXPECT_NE(nullptr, client()->mirroredRole(1000)->getParent()) << "the host's hero stands on the field";
    EXPECT_EQ(client()->mirroredRole(1001), battle()->getHero());
    EXPECT_EQ(before.held(), cooptest::SavedGoods::read(save()->getUserInfoDB()).held());
}

// Texts whose numbers are not finite or lie beyond any map: each is refused whole.
TEST_F(CoopClientTest, TheHostsNumbersBeyondAnyMapMoveNothing)
{
    ASSERT_TRUE(enterAsClient());
    addRole("2001", 1, 1, 700);
    VZRole* monster = client()->mirroredRole(1);
    ASSERT_NE(nullptr, monster);
    m_engine.step();
    // Everything the texts below try to change is noted here, after one step has let the role
    // settle.
    const engine::Point at = monster->getPosition();
    const long life = monster->getLife();
    const float lock = battle()->getMap()->getLockWidth();
    const cooptest::SavedGoods before = cooptest::SavedGoods::read(save()->getUserInfoDB());
    // Each text spoils one number and keeps the rest usable. With Y at -inf, for example, the good
    // X of 800 must not be applied either. 1e400 is too large for a double and 99999999999 for a
    // 32-bit integer, and the last text must not create role 2.
    const char* const texts[] = {
        R"({"RP":"1","UID":"1","X":"nan","Y":"100","SX":"0","SY":"0","MX":"0"})",
        R"({"RP":"1","UID":"1","X":"1e10","Y":"100","SX":"0","SY":"0","MX":"0"})",
        R"({"RP":"1","UID":"1","X":"800","Y":"-inf","SX":"0","SY":"0","MX":"0"})",
        R"({"RP":"1","UID":"1","X":"800","Y":"100","SX":"1e400","SY":"0","MX":"0"})",
        R"({"RP":"1","UID":"1","X":"800","Y":"100","SX":"0","SY":"0","MX":"-1000001"})",
        R"({"RS":"1","K":"walk","S":"2","U":"1","B":"1","X":"nan","Y":"100","MX":"0","F":"0"})",
        R"({"ROLEAIMOVE":"1","UID":"1","X":"99999999999","D":"1"})",
        R"({"ROLEAIMOVE":"1","UID":"1","X":"2000000","D":"1"})",
        R"({"ROLEAIMOVE":"1","UID":"1","X":"800","D":"-1"})",
        R"({"ROLELIFE":"1","UID":"1","AL":"0","L":"99999999999","H":"5","IC":"0","IH":"1"})",
        R"({"LW":"nan"})",
        R"({"LW":"1e10"})",
        R"({"AR":"1","ID":"2001","UID":"2","L":"450","T":"1","X":"inf","Y":"100","B":"0"})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        receive(text);
        // Several steps, because a speed or target that had slipped through would move the role
        // only later.
        m_engine.step(3);
        EXPECT_EQ(at, monster->getPosition());
        EXPECT_FLOAT_EQ(0, monster->getSpeedMoveX());
        EXPECT_FLOAT_EQ(0, monster->getMoveCommobX());
        EXPECT_EQ(life, monster->getLife());
        EXPECT_FLOAT_EQ(lock, battle()->getMap()->getLockWidth());
        EXPECT_EQ(nullptr, client()->mirroredRole(2));
    }
    EXPECT_EQ(before.held(), cooptest::SavedGoods::read(save()->getUserInfoDB()).held());
    // The same kind of text with good numbers, which shows that the role could have moved all
    // along.
    receive(R"({"RP":"1","UID":"1","X":"800","Y":"100","SX":"2.5","SY":"0","MX":"0"})");
    EXPECT_FLOAT_EQ(800, monster->getPositionX()) << "a position in range still moves the role";
}

// The hostile peer texts of tests/fixtures/reproducers/ ("coop-rp-"): one message a line after a
// first byte that picks nothing here. The role they announce stays where it was announced.
TEST_F(CoopClientTest, TheHostileReproducersLeaveTheRoleWhereItWasAnnounced)
{
    ASSERT_TRUE(enterAsClient());
    const cooptest::SavedGoods before = cooptest::SavedGoods::read(save()->getUserInfoDB());
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QV_FIXTURES_DIR) + "/reproducers")) {
        // rfind with position 0 looks only at the start of the name, so files with another prefix
        // are passed over.
        if (entry.path().filename().string().rfind("coop-rp-", 0) != 0) {
            continue;
        }
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        // Read as raw bytes in binary mode, so that nothing in the text is altered on the way in.
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Drops the selecting first byte. Exactly two messages must remain: the announcement of
        // role 7 and the text that tries to move it.
        const std::vector<std::string> lines = split(bytes.substr(1), "\n");
        ASSERT_EQ(2u, lines.size());
        receive(lines[0]);
        VZRole* role = client()->mirroredRole(7);
        ASSERT_NE(nullptr, role);
        // Taken between the two messages, so the comparison below measures the second one alone.
        const engine::Point announced = role->getPosition();
        receive(lines[1]);
        m_engine.step();
        EXPECT_FLOAT_EQ(700, role->getPositionX());
        EXPECT_EQ(announced, role->getPosition());
        ++replayed;
    }
    // Fixes the number of files replayed; without it a renamed or lost file would let the loop
    // pass with nothing tested.
    EXPECT_EQ(2, replayed);
    EXPECT_EQ(before.held(), cooptest::SavedGoods::read(save()->getUserInfoDB()).held());
}

} // namespace
