/*
 * Checks the co-op link's texts in both directions: calls on the link must write exact JSON, and
 * received texts must end in notifications, hub state, scene statuses or a dropped link. m_host
 * decides which side the device is, and with it which texts are written or acted on. receive
 * delivers a text, capture gathers what is posted, and two tests feed a text the link has just
 * written back into it, so that writer and reader agree. Tests of bad input also compare the
 * stored goods before and after.
 */
#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/battle/coop/AddMonsterData.h"
#include "game/battle/coop/GameDrop.h"
#include "game/battle/coop/GameEffect.h"
#include "game/battle/coop/MonsterPosData.h"
#include "game/battle/coop/MonsterStatus.h"
#include "game/battle/coop/RoleAIMoveTo.h"
#include "game/battle/coop/RoleLife.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/VZRoleAttribute.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/heroes/HeroValueCeiling.h"
#include "tests/game/battle/coop/CoopFixture.h"
#include "tests/game/battle/coop/SavedGoods.h"

#include <functional>

namespace {

using cooptest::CoopTest;

// One outgoing message: the side it is sent as, the action that causes it and the exact text it
// must give. The action gets the link but may ignore it, as the key presses do by posting a
// notification.
struct SendCase {
    const char* name;
    bool host;
    std::function<void(BluetoothHelper*)> send;
    const char* text;
};

TEST_F(CoopTest, EveryMessageKindIsWrittenAsItsGoldenText)
{
    // ESG takes its mission from the hub and not from an argument, so the mission is set before
    // the table runs.
    hub->setCurrentMission("101", -1);
    // Numbers travel as quoted strings and a true flag as 1. Floats keep six significant digits
    // and no trailing zeros: 1234.56789 is written as 1234.57, 312.5 stays as it is and 96 has no
    // decimal point.
    const SendCase cases[] = {
        {"ESG", true, [](BluetoothHelper* l) { l->enterSelectRole(); }, R"({"ESG":"101"})"},
        {"EMCG", true, [](BluetoothHelper* l) { l->enterMainCity(); }, R"({"EMCG":"1"})"},
        {"AR", true, [](BluetoothHelper* l) { l->addRole("2001", 3, 450, 1, engine::Point(312.5f, 96), true); },
         R"({"AR":"1","ID":"2001","UID":"3","L":"450","T":"1","X":"312.5","Y":"96","B":"1"})"},
        {"LW", true, [](BluetoothHelper* l) { l->setLockWidth(1234.56789f); }, R"({"LW":"1234.57"})"},
        {"GE", true, [](BluetoothHelper* l) { l->setGameEffect(2); }, R"({"GE":"2"})"},
        {"GD", true, [](BluetoothHelper* l) { l->setGameDrop("1:101", "500:2"); },
         R"({"GD":"1","UID":"1:101","UNUM":"500:2"})"},
        {"TAPS", false, [](BluetoothHelper*) {
             // A press reaches the link as a posted Integer, whose value 101 becomes the text's
             // code. The row runs as the client, the side that sends presses.
             engine::NotificationCenter::getInstance()->postNotification("EVENT_BLUETOOTH_SEND_USERACTION_ACTION",
                                                                         engine::Integer::create(101));
         },
         R"({"TAPS":"101"})"},
        {"TAPS without a code", false, [](BluetoothHelper*) {
             // A post without an object still writes a message, with the code 0.
             engine::NotificationCenter::getInstance()->postNotification("EVENT_BLUETOOTH_SEND_USERACTION_ACTION");
         },
         R"({"TAPS":"0"})"},
    };
    for (const SendCase& sendCase : cases) {
        SCOPED_TRACE(sendCase.name);
        m_host = sendCase.host;
        // Clearing per row lets the count of one prove that this action wrote exactly one text.
        m_sent.clear();
        sendCase.send(link());
        ASSERT_EQ(1u, m_sent.size());
        EXPECT_EQ(sendCase.text, m_sent[0]);
    }
}

// Two separate conditions keep the link silent. The first three calls run as the client with the
// link open, the last two as the host with the link closed.
TEST_F(CoopTest, HostOnlyMessagesAreNotSentByAClientNorWithoutALink)
{
    m_host = false;
    link()->setLockWidth(800);
    link()->setGameEffect(1);
    link()->setGameDrop("1", "5");
    m_host = true;
    link()->setConnectBluetooth(false);
    link()->addRole("1002", 1000, 900, 0, engine::Point(0, 0), false);
    link()->setGameEffect(1);
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(CoopTest, ClientStartReportsTheLastOwnedHeroOfItsLineUpWithItsFourValues)
{
    MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
    // 1009 is not owned and must be passed over. Walking the line-up itself to its last owned
    // entry would give 1002, so the order of insertion tells the two ways apart.
    lineUp->getDicHeros()->setObject(engine::String::create("1003"), "1003");
    lineUp->getDicHeros()->setObject(engine::String::create("1002"), "1002");
    lineUp->getDicHeros()->setObject(engine::String::create("1009"), "1009");
    hub->setMissionSelectHeroData(lineUp);
    // The owned heroes' list order decides, not the line-up's: 1003 is owned after 1002.
    VZRoleAttribute* values = player("1003")->getRoleAttribute();
    // The keys do not follow the attribute numbers: L is type 2, C is type 3, A is type 0 and D is
    // type 1.
    const std::string expected = R"({"STARTG":"1003","L":")" + std::to_string(values->getAttrValueByType(2)) +
                                 R"(","C":")" + std::to_string(values->getAttrValueByType(3)) + R"(","A":")" +
                                 std::to_string(values->getAttrValueByType(0)) + R"(","D":")" +
                                 std::to_string(values->getAttrValueByType(1)) + R"("})";
    link()->clientstartedGame();
    ASSERT_EQ(1u, m_sent.size());
    EXPECT_EQ(expected, m_sent[0]);
}

TEST_F(CoopTest, AClientWithoutALineUpHeroReportsItsFirstHeroSoTheHostStarts)
{
    // An empty line-up names no hero, and the text then falls back to 1002, the first one owned.
    hub->setMissionSelectHeroData(MissionSelectHeroData::create());
    link()->clientstartedGame();
    ASSERT_EQ(1u, m_sent.size());
    EXPECT_EQ(0u, m_sent[0].rfind(R"({"STARTG":"1002",)", 0)) << m_sent[0];

    m_host = true;
    // The flag is cleared so that its being true below can come only from reading the client's own
    // text as the host.
    link()->setClientStart(false);
    receive(m_sent[0], true);
    EXPECT_TRUE(link()->getClientStart());
}

TEST_F(CoopTest, HostGameCarriesTheKnownPeerHeroAndAnEmptySeatBeforeAny)
{
    m_host = true;
    hub->setCurrentMission("102", -1);
    // 1005 sits in the second seat, which belongs to the peer. With no peer hero known, hostGame
    // empties that seat and the selection shrinks to 1002.
    hub->setSelectRoles({"1002", "1005"});
    // Both flags are set by hand to show that hostGame uses them up, so that a later battle waits
    // for both sides again.
    link()->setClientStart(true);
    link()->setBlueHostLoadComplete(true);
    link()->hostGame();
    ASSERT_EQ(1u, m_sent.size());
    EXPECT_EQ(R"({"ENTERG":"1","MID":"102","ROLE1":"1002","ROLE2":""})", m_sent[0]);
    EXPECT_EQ(std::vector<std::string>{"1002"}, hub->getSelectRoles());
    EXPECT_FALSE(link()->getClientStart());
    EXPECT_FALSE(link()->getBlueHostLoadComplete());
    EXPECT_EQ(std::vector<EnumGameSceneStatus>{kGameSceneStatusBluetooth}, m_statuses);

    // The start text makes 1003 the known peer hero, and the next hostGame puts it into both ROLE2
    // and the hub's selection.
    receive(R"({"STARTG":"1003","L":"900","C":"150","A":"80","D":"40"})", true);
    m_sent.clear();
    link()->hostGame();
    EXPECT_EQ(R"({"ENTERG":"1","MID":"102","ROLE1":"1002","ROLE2":"1003"})", m_sent.at(0));
    EXPECT_EQ((std::vector<std::string>{"1002", "1003"}), hub->getSelectRoles());
}

TEST_F(CoopTest, TheClientEntersTheHostsBattleWithBothHeroes)
{
    // The client keeps the host's order, with ROLE1 first, and takes the mission from the text
    // before asking for the battle scene.
    receive(R"({"ENTERG":"1","MID":"102","ROLE1":"1002","ROLE2":"1003"})", false);
    EXPECT_EQ((std::vector<std::string>{"1002", "1003"}), hub->getSelectRoles());
    EXPECT_EQ("102", hub->getCurrentMission(-1));
    EXPECT_EQ(std::vector<EnumGameSceneStatus>{kGameSceneStatusBluetooth}, m_statuses);

    receive(R"({"EMCG":"1"})", false);
    EXPECT_EQ(kGameSceneStatusCity, m_statuses.back());
}

TEST_F(CoopTest, ReceivedMessagesPostTheirValuesInTheFixedMarkerOrder)
{
    // capture holds a reference to the vector it fills, so the vector must be alive while texts
    // are received.
    std::vector<engine::Float*> widths;
    std::vector<AddMonsterData*> roles;
    capture("EVENT_BLUETOOTH_LOCKWIDTH_ACTION", widths);
    capture("EVENT_BLUETOOTH_ADDROLE_ACTION", roles);
    // One text can carry several messages. LW stands last here yet is posted first, so the
    // reader's own marker order decides and not the order of the keys.
    receive(R"({"AR":"1","ID":"2001","UID":"3","L":"450","T":"1","X":"312.5","Y":"96","B":"1","LW":"1600.5"})",
            false);
    EXPECT_EQ((std::vector<std::string>{"EVENT_BLUETOOTH_LOCKWIDTH_ACTION", "EVENT_BLUETOOTH_ADDROLE_ACTION"}),
              m_posts);
    ASSERT_EQ(1u, widths.size());
    EXPECT_FLOAT_EQ(1600.5f, widths[0]->getValue());
    ASSERT_EQ(1u, roles.size());
    EXPECT_EQ("2001", roles[0]->getRoleId());
    EXPECT_EQ(3, roles[0]->getUniqueNumber());
    EXPECT_EQ(1, roles[0]->getRoleType());
    EXPECT_FLOAT_EQ(312.5f, roles[0]->getX());
    EXPECT_TRUE(roles[0]->getAppear());

    std::vector<MonsterStatus*> statuses;
    std::vector<MonsterPosData*> positions;
    std::vector<RoleLife*> lives;
    std::vector<RoleAIMoveTo*> moves;
    std::vector<GameEffect*> effects;
    std::vector<GameDrop*> drops;
    capture("EVENT_BLUETOOTH_ROLESTATUS_ACTION", statuses);
    capture("EVENT_BLUETOOTH_ROLEPOS_ACTION", positions);
    capture("EVENT_BLUETOOTH_ROLELIFE_ACTION", lives);
    capture("EVENT_BLUETOOTH_ROLEAIMOVE_ACTION", moves);
    capture("EVENT_BLUETOOTH_GAMEEFFECT_ACTION", effects);
    capture("EVENT_BLUETOOTH_GAMEDROP_ACTION", drops);
    // The text has two action names: K gives the action itself and ACTNAME the hit action.
    receive(R"({"RS":"1","K":"attack","S":"14","U":"3","B":"0","X":"10","Y":"2","MX":"-4.5","F":"1","ACTNAME":"hit1"})",
            false);
    receive(R"({"RP":"1","UID":"3","X":"40","Y":"0","SX":"2.5","SY":"-1","MX":"0"})", false);
    receive(R"({"ROLELIFE":"1","UID":"3","AL":"7","L":"120","H":"30","IC":"1","IH":"0"})", false);
    receive(R"({"ROLEAIMOVE":"1","UID":"3","X":"250.9","D":"2"})", false);
    receive(R"({"GE":"2"})", false);
    receive(R"({"GD":"1","UID":"1:101","UNUM":"500:2"})", false);
    ASSERT_EQ(1u, statuses.size());
    EXPECT_EQ("attack", statuses[0]->getActionName());
    EXPECT_EQ("hit1", statuses[0]->getHitActionName());
    EXPECT_EQ(14, statuses[0]->getStatus());
    EXPECT_TRUE(statuses[0]->getFlipped());
    EXPECT_FLOAT_EQ(-4.5f, statuses[0]->getMoveOffsetX());
    ASSERT_EQ(1u, positions.size());
    EXPECT_FLOAT_EQ(2.5f, positions[0]->getSpeedX());
    ASSERT_EQ(1u, lives.size());
    EXPECT_EQ(30, lives[0]->getHurtValue());
    EXPECT_TRUE(lives[0]->getCrit());
    EXPECT_FALSE(lives[0]->getDamage());
    ASSERT_EQ(1u, moves.size());
    // The fraction of a move target is cut off and not rounded: 250.9 arrives as 250.
    EXPECT_FLOAT_EQ(250, moves[0]->getX());
    ASSERT_EQ(1u, effects.size());
    EXPECT_EQ(2, effects[0]->getEffect());
    ASSERT_EQ(1u, drops.size());
    // The ids and counts are passed on as the received strings, with their colons still in them.
    EXPECT_EQ("1:101", drops[0]->getItemIds());
    EXPECT_EQ("500:2", drops[0]->getCounts());
}

TEST_F(CoopTest, TheHostTakesTheClientsPressesAndEndOfLink)
{
    std::vector<engine::Integer*> codes;
    capture("EVENT_BLUETOOTH_GET_ACTION", codes);
    receive(R"({"TAPS":"5"})", true);
    // A code that is not a number is still posted, as 0. A number too large for an integer is
    // treated differently and posts nothing, as the malformed cases below show.
    receive(R"({"TAPS":"jump"})", true);
    ASSERT_EQ(2u, codes.size());
    EXPECT_EQ(5, codes[0]->getValue());
    EXPECT_EQ(0, codes[1]->getValue());
    // The end of the game from the client makes the host ask for the link to be dropped, which the
    // fixture counts.
    receive(R"({"ENDG":"1"})", true);
    EXPECT_EQ(1, m_drops);
}

// A text that must have no effect, and the side that receives it. Some texts are well formed and
// are refused because they reach the wrong side.
struct HostileCase {
    const char* name;
    bool asHost;
    const char* text;
};

TEST_F(CoopTest, HostileOrMalformedMessagesAreDroppedWithoutEffect)
{
    // The rows cover unreadable JSON, the wrong direction, absent or wrongly typed values, ids
    // that are unknown or not plain ids, and numbers out of range. An AR without X and Y is
    // dropped as a whole, not placed at a default position.
    const HostileCase cases[] = {
        {"not JSON", false, "{\"GE\":"},
        {"not an object", false, "[\"GE\",\"1\"]"},
        {"host message at the host", true, R"({"GE":"1","EMCG":"1","ENTERG":"1","MID":"101","ROLE1":"1002","ROLE2":""})"},
        {"client message at the client", false, R"({"TAPS":"5","STARTG":"1002","L":"1","C":"1","A":"1","D":"1"})"},
        {"AR without its position", false, R"({"AR":"1","ID":"2001","UID":"3","L":"450","T":"1","B":"1"})"},
        {"AR with a role id that is no id", false,
         R"({"AR":"1","ID":"../2001","UID":"3","L":"450","T":"1","X":"1","Y":"1","B":"1"})"},
        {"RS with a number for a text", false, R"({"RS":"1","K":7,"S":"14","U":"3","B":"0","X":"1","Y":"1","MX":"0","F":"1"})"},
        {"GD without counts", false, R"({"GD":"1","UID":"1:101"})"},
        {"ENTERG with a quoted mission id", false, R"({"ENTERG":"1","MID":"101' or '1'='1","ROLE1":"1002","ROLE2":""})"},
        {"ENTERG with an unknown host hero", false, R"({"ENTERG":"1","MID":"101","ROLE1":"9999","ROLE2":""})"},
        {"ESG with an unknown mission", false, R"({"ESG":"999999"})"},
        {"ESG with a path", false, R"({"ESG":"../101"})"},
        {"ENTERG with a mission not in the table", false, R"({"ENTERG":"1","MID":"999999","ROLE1":"1002","ROLE2":""})"},
        {"TAPS beyond any integer", true, R"({"TAPS":"99999999999"})"},
        {"GE beyond any integer", false, R"({"GE":"-99999999999"})"},
        {"LW not a number", false, R"({"LW":"nan"})"},
        {"LW beyond any map", false, R"({"LW":"1e10"})"},
        {"AR at an infinite place", false, R"({"AR":"1","ID":"2001","UID":"3","L":"450","T":"1","X":"inf","Y":"1","B":"1"})"},
    };
    std::vector<engine::Ref*> posts;
    for (const char* name : {"EVENT_BLUETOOTH_GAMEEFFECT_ACTION", "EVENT_BLUETOOTH_GET_ACTION",
                             "EVENT_BLUETOOTH_ADDROLE_ACTION", "EVENT_BLUETOOTH_ROLESTATUS_ACTION",
                             "EVENT_BLUETOOTH_GAMEDROP_ACTION", "EVENT_BLUETOOTH_LOCKWIDTH_ACTION"}) {
        // Ref as the type accepts objects of different classes in one vector. The check below uses
        // m_posts, which also notes posts that carry no object.
        capture(name, posts);
    }
    const std::string mission = hub->getCurrentMission(-1);
    const cooptest::SavedGoods before = cooptest::SavedGoods::read(save->getUserInfoDB());
    // Nothing is reset between the rows, so the state must still be untouched after each one. The
    // first row that fails is the one to look at, because its traces stay for the rows after it.
    for (const HostileCase& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        receive(hostile.text, hostile.asHost);
        EXPECT_TRUE(m_posts.empty());
        EXPECT_TRUE(m_statuses.empty());
        EXPECT_FALSE(link()->getClientStart());
        EXPECT_TRUE(link()->getPeerHeroId().empty());
        EXPECT_EQ(mission, hub->getCurrentMission(-1));
        // Screen 11 is the one an accepted ESG opens.
        EXPECT_FALSE(ui()->hasUIObject(11));
        EXPECT_EQ(before.held(), cooptest::SavedGoods::read(save->getUserInfoDB()).held());
    }
}

// The values are strings, so a row can hold a number that no integer type could carry.
std::string start(const std::string& hero, const std::string& life, const std::string& crit,
                  const std::string& attack, const std::string& defence)
{
    return R"({"STARTG":")" + hero + R"(","L":")" + life + R"(","C":")" + crit + R"(","A":")" + attack +
           R"(","D":")" + defence + R"("})";
}

// One start or choice text and what it leaves behind. An empty seat string means that the second
// seat has no hero.
struct StartCase {
    const char* name;
    std::string text;
    // Whether the host counts the client as started, and the second seat's hero afterwards.
    bool started;
    const char* seat;
};

// Each case follows an honest start of hero 1003, the sample save's own. A hero this save does not
// own, or values no hero of the catalogue reaches, leave the second seat empty but still count the
// client's start; a text that cannot be read changes nothing.
TEST_F(CoopTest, AnUnknownOrEmptyPeerHeroNeverTakesTheSecondSeat)
{
    // The ceiling itself is still allowed and one more is refused. Index 0 is attack and 3 is
    // crit, the same numbers the client's start reads its values by.
    const std::string attack = std::to_string(heroValueCeiling(0));
    const std::string crit = std::to_string(heroValueCeiling(3));
    const std::string beyondAttack = std::to_string(heroValueCeiling(0) + 1);
    const std::string beyondCrit = std::to_string(heroValueCeiling(3) + 1);
    // Three results are told apart for a start: the hero is seated, the seat is emptied while the
    // start counts, or nothing changes and 1003 stays. The last row is a choice, so it empties the
    // seat without counting as a start.
    const StartCase cases[] = {
        {"the strongest values a hero reaches", start("1002", "900", crit, attack, "40"), true, "1002"},
        {"a hero of the catalogue this save does not own", start("1004", "900", "150", "80", "40"), true, ""},
        {"a hero nobody knows", start("4242", "1", "1", "1", "1"), true, ""},
        {"no hero", start("", "1", "1", "1", "1"), true, ""},
        {"life of 2147483647", start("1003", "2147483647", "150", "2147483647", "40"), true, ""},
        {"defence of -1", start("1003", "900", "150", "80", "-1"), true, ""},
        {"attack past the strongest hero", start("1003", "900", "150", beyondAttack, "40"), true, ""},
        {"crit past the strongest hero", start("1003", "900", beyondCrit, "80", "40"), true, ""},
        {"a value beyond any integer", start("1003", "99999999999", "150", "80", "40"), false, "1003"},
        {"a value missing", R"({"STARTG":"1003","L":"900","C":"150","A":"80"})", false, "1003"},
        {"a choice without its values", R"({"SLTR":"1004"})", false, "1003"},
        {"a choice of a hero this save does not own", R"({"SLTR":"1004","L":"1","C":"1","A":"1","D":"1"})", false, ""},
    };
    const cooptest::SavedGoods before = cooptest::SavedGoods::read(save->getUserInfoDB());
    const double coins = save->getVirNumber(1);
    for (const StartCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The seat is filled with 1003 first, because otherwise an emptied seat and an ignored
        // text would look the same.
        receive(start("1003", "900", "150", "80", "40"), true);
        ASSERT_EQ("1003", link()->getPeerHeroId());
        // The honest start has just set this flag, so it is cleared to let the row's own text
        // decide it.
        link()->setClientStart(false);
        receive(test.text, true);
        EXPECT_EQ(test.started, link()->getClientStart());
        EXPECT_EQ(test.seat, link()->getPeerHeroId());
        EXPECT_EQ(std::string(test.seat) != "", link()->getCltSelCmp());

        // hostGame rewrites the selection, so each row starts again from the host's hero alone.
        hub->setSelectRoles({"1002"});
        m_sent.clear();
        link()->hostGame();
        ASSERT_EQ(1u, m_sent.size());
        // The closing quote is part of the search, so an empty seat matches only an empty ROLE2
        // and not one that holds an id.
        EXPECT_NE(std::string::npos, m_sent[0].find(std::string(R"("ROLE2":")") + test.seat + "\""));
        // The first character is tested, so an empty string gives a list with the host's hero
        // alone and not a second, blank entry.
        const std::vector<std::string> seated =
            *test.seat ? std::vector<std::string>{"1002", test.seat} : std::vector<std::string>{"1002"};
        EXPECT_EQ(seated, hub->getSelectRoles());
    }
    EXPECT_EQ(before.held(), cooptest::SavedGoods::read(save->getUserInfoDB()).held());
    // The heroes are compared too, because naming 1004 in a text must not make it an owned hero.
    EXPECT_EQ(before.heroes, cooptest::SavedGoods::read(save->getUserInfoDB()).heroes);
    EXPECT_DOUBLE_EQ(coins, save->getVirNumber(1));

    // On the client an unknown second hero is left out and the host's hero is still selected. An
    // unknown ROLE1 drops the whole message, as the malformed cases show.
    receive(R"({"ENTERG":"1","MID":"101","ROLE1":"1002","ROLE2":"4242"})", false);
    EXPECT_EQ(std::vector<std::string>{"1002"}, hub->getSelectRoles());
}

// A backpack row of the item that nobody wears.
BackPackItemData* looseRow(int itemId)
{
    for (const auto& element : *DataManager::shareDataManager()->getUserData()->getBackPackData()->getDicPackItems()) {
        auto* row = static_cast<BackPackItemData*>(element.getObject());
        // Role id 0 marks a row without a wearer; a worn row holds its hero's id.
        if (row->getItemID() == itemId && row->getRoleID() == "0") {
            return row;
        }
    }
    return nullptr;
}

// A hero at the top level and star that wears six of the strongest pieces of a kind on every page
// reports values the host still seats.
TEST_F(CoopTest, AHeroAtTheTopInTheStrongestEquipmentIsSeated)
{
    // Each kit has five pieces worn six times, so the hero carries 30 pieces. The kits run one
    // after the other on the same hero.
    const struct {
        const char* name;
        int pieces[5];
    } kits[] = {
        {"blades", {3105, 3205, 3305, 3405, 3505}},
        {"armour", {3104, 3204, 3304, 3404, 3504}},
    };
    for (const auto& kit : kits) {
        SCOPED_TRACE(kit.name);
        // The worn rows are gathered before they are taken off, so the walk over the backpack is
        // finished when unEquip starts. On the second pass this also removes the blades.
        std::vector<BackPackItemData*> worn;
        for (const auto& element : *save->getBackPackData()->getDicPackItems()) {
            auto* row = static_cast<BackPackItemData*>(element.getObject());
            if (row->getRoleID() == "1003") {
                worn.push_back(row);
            }
        }
        for (BackPackItemData* row : worn) {
            save->getBackPackData()->unEquip(row, false);
        }
        for (int piece : kit.pieces) {
            // The top level is read from the equipment table for each piece, so the test follows
            // the table if its limits change.
            const int top = static_cast<EquipBaseData*>(DataCacheManager::shareManager()->getDicEquipBaseDataCache()
                                                            ->objectForKey(static_cast<intptr_t>(piece)))
                                ->getEquipMaxLv();
            for (int slot = 0; slot < 6; ++slot) {
                // The earlier copies are already worn at this point, so looseRow must find the one
                // just given.
                give(piece, 1, top);
                ASSERT_TRUE(save->getBackPackData()->equip(looseRow(piece), "1003", slot, false));
            }
        }
        setHero("1003", save->getMaxLevel(), 6);
        MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
        lineUp->getDicHeros()->setObject(engine::String::create("1003"), "1003");
        hub->setMissionSelectHeroData(lineUp);
        // The side is set back for each kit, because the receive at the end of the previous pass
        // left the device as the host.
        m_host = false;
        m_sent.clear();
        link()->clientstartedGame();
        ASSERT_EQ(1u, m_sent.size());
        link()->setClientStart(false);
        receive(m_sent[0], true);
        EXPECT_TRUE(link()->getClientStart());
        // The seat is what proves the values were accepted: past the ceiling the start would still
        // count, but the seat would be empty.
        EXPECT_EQ("1003", link()->getPeerHeroId()) << m_sent[0];
    }
}

TEST_F(CoopTest, HeroChoiceOfTheHostsMissionOpensOnTheClientWithOneHeroAtMost)
{
    // A saved line-up of two heroes is not cut down to one for the client; it opens empty, and the
    // player chooses anew.
    saveLineUpOfType(1, {"1002", "1003"});
    receive(R"({"ESG":"101"})", false);
    EXPECT_EQ("101", hub->getCurrentMission(-1));
    EXPECT_EQ("101", hub->getCurrentMissionData()->getMissionID());
    EXPECT_EQ(0u, hub->getMissionSelectHeroData()->getDicHeros()->count());
    EXPECT_TRUE(ui()->hasUIObject(11));

    // The screen from the first ESG is taken away so that the second one meets the same situation.
    // Its saved single hero fits the client's limit and is kept.
    ui()->removeUIByID(11);
    saveLineUpOfType(1, {"1003"});
    receive(R"({"ESG":"102"})", false);
    EXPECT_EQ(1u, hub->getMissionSelectHeroData()->getDicHeros()->count());
}

TEST_F(CoopTest, TheMissionScreensChoiceClearsTheChoiceFlags)
{
    m_host = true;
    // Both flags are set by hand so that the check afterwards shows they were cleared and not
    // merely unset from the start.
    link()->setCltSelCmp(true);
    link()->setHostSelCmp(true);
    hub->setCurrentMission("102", -1);
    // The call goes through the hook that the mission screen uses, which the fixture connected,
    // and not straight to the link. Its text carries the hub's current mission, 102.
    BattleHooks::shared().enterSelectRole();
    EXPECT_FALSE(link()->getCltSelCmp());
    EXPECT_FALSE(link()->getHostSelCmp());
    EXPECT_EQ(R"({"ESG":"102"})", m_sent.at(0));
}

} // namespace
