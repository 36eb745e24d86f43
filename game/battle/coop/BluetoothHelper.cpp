/*
 * Translates between co-op messages and game state for both sides of a two-player link. Outgoing
 * calls build a flat JSON object of strings in which a marker key names the message;
 * receiveBluetoothData finds the marker, checks which side may send it and runs the matching
 * handler. Handlers read fields through PeerMessage and turn them into notifications, stored
 * selections or status changes. A battle starts in steps: enterSelectRole sends ESG, hostGame
 * sends ENTERG, the client reports with STARTG, and the host begins once both sides have loaded.
 * The singleton's flags carry that progress between messages.
 */
#include "game/battle/coop/BluetoothHelper.h"

#include "engine/base/Float.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "game/battle/coop/AddMonsterData.h"
#include "game/battle/coop/GameDrop.h"
#include "game/battle/coop/GameEffect.h"
#include "game/battle/coop/MonsterFlipX.h"
#include "game/battle/coop/MonsterPosData.h"
#include "game/battle/coop/MonsterStatus.h"
#include "game/battle/coop/PeerMessage.h"
#include "game/battle/coop/RoleAIMoveTo.h"
#include "game/battle/coop/RoleLife.h"
#include "game/battle/VZMission.h"
#include "game/common/JsonCodec.h"
#include "game/common/Log.h"
#include "game/common/PlatformHelp.h"
#include "game/common/StringUtils.h"
#include "game/common/TimeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/heroes/HeroValueCeiling.h"
#include "game/data/hub/MissionSelectHeroData.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZMissionData.h"
#include "game/data/hub/VZRoleAttribute.h"
#include "game/host/AppHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace {

const char* const kSendUserAction = "EVENT_BLUETOOTH_SEND_USERACTION_ACTION";
const int kUiMainCity = 1;
const int kUiLoading = 3;
const int kUiHeroSelection = 11;

using Field = std::pair<const char*, std::string>;

// Builds a message whose values are all strings, numbers included. The receiver looks the marker
// up by key, so the order of fields has no meaning. A plain field must not share its key with a
// marker, or the receiver would run that marker's handler as well.
std::string messageText(std::initializer_list<Field> fields)
{
    engine::Dictionary* message = engine::Dictionary::create();
    for (const Field& field : fields) {
        message->setObject(engine::String::create(field.second), field.first);
    }
    return JsonCodec::JSONStringWithDictionary(message);
}

void post(const char* name, engine::Ref* object)
{
    engine::NotificationCenter::getInstance()->postNotification(name, object);
}

// The key is the Chinese text itself, looked up through VZLanguage before it is shown.
void showBanner(const char* key)
{
    Toast::sharedToast()->showSystemRemind(VZLanguage::share()->getString(key));
}

bool isDigitId(const std::string& id, const char* marker, const char* what)
{
    if (isDigitText(id)) {
        return true;
    }
    Log::sharedLog()->logError("co-op: %s with a %s that is not a digit id dropped", marker, what);
    return false;
}

// The mission of an id from the peer; none (logged) when the table has no such mission.
VZMissionData* knownMission(const std::string& missionId, const char* marker)
{
    if (!isDigitId(missionId, marker, "mission id")) {
        return nullptr;
    }
    VZMissionData* mission = VZMissionData::create();
    mission->initWith(missionId);
    // The name is the test for existence: an empty one means that initWith found no mission for
    // the id.
    if (mission->getName().empty()) {
        Log::sharedLog()->logError("co-op: %s names mission %s, which is not in the table; dropped", marker,
                                   missionId.c_str());
        return nullptr;
    }
    return mission;
}

// The attribute types of a reported hero's four values L, C, A, D: life, crit, attack, defence.
const int kReportedTypes[] = {2, 3, 0, 1};

// A hero the host can seat: one its own save owns, with values from 0 to the most a hero of the
// catalogue reaches.
bool isSeatable(const std::string& heroId, const int (&values)[4], const char* marker)
{
    // Both tests must pass: the hero is in the catalogue, and the save on this device has it. That
    // the client owns the hero is not enough.
    if (!RoleInfoData::isCatalogueHero(heroId) || !DataManager::shareDataManager()->getPlayerDataByID(heroId)) {
        Log::sharedLog()->logError("co-op: %s names hero \"%s\", which this save does not own; the second seat "
                                   "is left empty", marker, heroId.c_str());
        return false;
    }
    // Values arrive in the order L, C, A, D, while the ceiling is looked up by attribute type, so
    // the attack at index 2 is compared with heroValueCeiling(0). Zero and the ceiling itself
    // pass; one value outside the range refuses the whole hero.
    for (int i = 0; i < 4; ++i) {
        if (values[i] < 0 || values[i] > heroValueCeiling(kReportedTypes[i])) {
            Log::sharedLog()->logError("co-op: %s reports %d for attribute %d, beyond what a hero reaches; the "
                                       "second seat is left empty", marker, values[i], kReportedTypes[i]);
            return false;
        }
    }
    return true;
}

// Who may send a marker: the host only, the client only, or either side.
enum class Sender { Host, Client, Either };

// One row of the dispatch table. A marker without a row is ignored without a log entry, so a new
// kind of message needs one.
struct Receiver {
    const char* marker;
    Sender sender;
    void (BluetoothHelper::*receive)(engine::Dictionary*);
};

} // namespace

BluetoothHelper* BluetoothHelper::share()
{
    // The lambda runs once, on the first call, and init has finished before the pointer is handed
    // out. Nothing here deletes the object, so its observer stays registered as long as the
    // program runs.
    static BluetoothHelper* helper = [] {
        auto* created = new BluetoothHelper();
        created->init();
        return created;
    }();
    return helper;
}

BluetoothHelper::BluetoothHelper()
    : m_BlueHostLoadComplete(false), m_CltSelCmp(false), m_HostSelCmp(false), m_Life(0), m_Crit(0), m_Attack(0),
      m_Defence(0), m_ClientStart(false), m_ConnectBluetooth(false)
{
    VZLeakUtils::share()->addClass("BluetoothHelper");
    // User actions arrive as a notification, so the code that posts them needs no link to this
    // class; onBluetoothAction turns them into TAPS messages.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* code) { onBluetoothAction(code); }, kSendUserAction, nullptr);
}

BluetoothHelper::~BluetoothHelper()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    VZLeakUtils::share()->removeClass("BluetoothHelper");
}

void BluetoothHelper::init()
{
    m_ClientStart = false;
    m_ConnectBluetooth = false;
}

void BluetoothHelper::sendBluetoothData(const std::string& text)
{
    PlatformHelp::sendBluetoothData(text);
}

// Takes one raw message from the peer. The whole table is walked, so an object with two markers
// runs two handlers in table order, and a marker from the wrong side is skipped without stopping
// the rest. For instance, {"LW":"480"} reaches postLockWidth on a client, while a host logs and
// drops it.
void BluetoothHelper::receiveBluetoothData(const char* text)
{
    static const Receiver kReceivers[] = {
        {"TAPS", Sender::Client, &BluetoothHelper::postUserAction},
        {"SLTR", Sender::Client, &BluetoothHelper::postHeroRoleAttr},
        {"LW", Sender::Host, &BluetoothHelper::postLockWidth},
        {"AR", Sender::Host, &BluetoothHelper::postAddRole},
        {"RS", Sender::Host, &BluetoothHelper::postRoleStatus},
        {"RP", Sender::Host, &BluetoothHelper::postRolePos},
        {"RF", Sender::Host, &BluetoothHelper::postRoleFlipX},
        {"GE", Sender::Host, &BluetoothHelper::postGameEffect},
        {"ROLELIFE", Sender::Host, &BluetoothHelper::postRoleLife},
        {"ROLEAIMOVE", Sender::Host, &BluetoothHelper::postRoleAIMoveTo},
        {"ENTERG", Sender::Host, &BluetoothHelper::clientEnterGame},
        {"GD", Sender::Host, &BluetoothHelper::postGameDrop},
        {"EMCG", Sender::Host, &BluetoothHelper::postEnterMainCity},
        {"ESG", Sender::Host, &BluetoothHelper::postEnterSelectRole},
        {"PAUSG", Sender::Host, &BluetoothHelper::postPauseGame},
        {"RSMG", Sender::Host, &BluetoothHelper::postResumeGame},
        {"STARTG", Sender::Client, &BluetoothHelper::postClientstartedGame},
        {"ENDG", Sender::Either, &BluetoothHelper::postEndGame},
    };
    // A null pointer is replaced before parsing. Unusable text is expected back as an empty
    // dictionary and not as null, since count is called on it at once.
    engine::Dictionary* message = JsonCodec::JSONObjectWithString(text ? text : "");
    if (message->count() == 0) {
        Log::sharedLog()->logError("co-op: a message that is not a JSON object dropped");
        return;
    }
    // The peer is the other side: a host takes only the client's messages and a client the host's.
    const Sender peer = PlatformHelp::isHost() ? Sender::Client : Sender::Host;
    for (const Receiver& receiver : kReceivers) {
        if (!message->objectForKey(receiver.marker)) {
            continue;
        }
        if (receiver.sender != Sender::Either && receiver.sender != peer) {
            Log::sharedLog()->logError("co-op: %s is not the peer's to send; dropped", receiver.marker);
            continue;
        }
        (this->*receiver.receive)(message);
    }
}

void BluetoothHelper::blueConnetScuess()
{
    post("EVENT_BLUETOOTH_CONNECT_SUCCESS_ACTION", nullptr);
    showBanner("蓝牙连接成功，等待主机选择关卡！");
}

void BluetoothHelper::disConnetScuess()
{
    post("EVENT_BLUETOOTH_DISCONNECT_ACTION", nullptr);
    showBanner("蓝牙连接已断开！");
    // A battle's screens stay: its HUD, its win or failed screen and what they opened are the
    // player's only way on and home.
    if (!VZMission::currentMission()) {
        UIManager::shareManager()->removeAllUiByMain();
    }
}

// Opens a new round from the host. Both selection flags are cleared, so a choice made for an
// earlier mission cannot start this one.
void BluetoothHelper::enterSelectRole()
{
    m_CltSelCmp = false;
    m_HostSelCmp = false;
    sendBluetoothData(messageText({{"ESG", DataManager::shareDataManager()->getCurrentMission(-1)}}));
}

void BluetoothHelper::enterMainCity()
{
    sendBluetoothData(messageText({{"EMCG", "1"}}));
}

// The link is tested here but not the host role, unlike in setLockWidth. The receiving side takes
// AR from a host alone, so a role added by a client would be dropped at the other end.
void BluetoothHelper::addRole(const std::string& roleId, int uniqueNumber, int life, int roleType,
                              const engine::Point& position, bool appear)
{
    if (!m_ConnectBluetooth) {
        return;
    }
    // postAddRole requires these keys under the same names; one renamed or left out here makes the
    // other side refuse the role.
    sendBluetoothData(messageText({{"AR", "1"},
                                   {"ID", roleId},
                                   {"UID", ConvertToString(uniqueNumber)},
                                   {"L", ConvertToString(life)},
                                   {"T", ConvertToString(roleType)},
                                   {"X", ConvertToString(position.x)},
                                   {"Y", ConvertToString(position.y)},
                                   {"B", ConvertToString(appear)}}));
}

// On a client or without a link this does nothing, so callers need no check of their own.
// setGameEffect and setGameDrop keep the same rule.
void BluetoothHelper::setLockWidth(float width)
{
    if (m_ConnectBluetooth && PlatformHelp::isHost()) {
        sendBluetoothData(messageText({{"LW", ConvertToString(width)}}));
    }
}

void BluetoothHelper::setGameEffect(int effect)
{
    if (m_ConnectBluetooth && PlatformHelp::isHost()) {
        sendBluetoothData(messageText({{"GE", ConvertToString(effect)}}));
    }
}

void BluetoothHelper::setGameDrop(const std::string& itemIds, const std::string& counts)
{
    if (m_ConnectBluetooth && PlatformHelp::isHost()) {
        sendBluetoothData(messageText({{"GD", "1"}, {"UID", itemIds}, {"UNUM", counts}}));
    }
}

// Tells the host that the client is ready, with the hero's id as the value of the marker itself.
// Without a hero nothing is sent, because the host could not read the report.
void BluetoothHelper::clientstartedGame()
{
    if (!m_ConnectBluetooth) {
        return;
    }
    PlayerData* hero = clientGetPlayerData();
    if (!hero) {
        Log::sharedLog()->logError("co-op: the client's line-up holds no owned hero; STARTG not sent");
        return;
    }
    VZRoleAttribute* attributes = hero->getRoleAttribute();
    // L, C, A and D carry attribute types 2, 3, 0 and 1, the order of kReportedTypes. The two must
    // change together, or the host would measure a value against another attribute's ceiling.
    sendBluetoothData(messageText({{"STARTG", hero->getRoleData()->getRoleID()},
                                   {"L", ConvertToString(attributes->getAttrValueByType(2))},
                                   {"C", ConvertToString(attributes->getAttrValueByType(3))},
                                   {"A", ConvertToString(attributes->getAttrValueByType(0))},
                                   {"D", ConvertToString(attributes->getAttrValueByType(1))}}));
}

// Starts the battle from the host's side. The first selected hero alone is kept, because the
// second seat belongs to the peer: a selection of 1 and 3 with peer hero 7 gives the team 1, 7,
// and without a peer hero it gives just 1. An empty selection returns before anything is sent or
// changed.
void BluetoothHelper::hostGame()
{
    DataManager* hub = DataManager::shareDataManager();
    const std::vector<std::string> selection = hub->getSelectRoles();
    if (selection.empty()) {
        Log::sharedLog()->logError("co-op: the host has no hero selected; ENTERG not sent");
        return;
    }
    std::vector<std::string> team{selection.front()};
    if (!m_peerHeroId.empty()) {
        team.push_back(m_peerHeroId);
    }
    hub->setSelectRoles(team);
    const std::string missionId = hub->getCurrentMission(-1);
    // The host's hero travels as ROLE1 and the client's as ROLE2, the order in which
    // clientEnterGame seats them, so both sides hold the same team.
    sendBluetoothData(messageText({{"ENTERG", "1"}, {"MID", missionId}, {"ROLE1", team.front()}, {"ROLE2", m_peerHeroId}}));
    // Either flag may still be set from an earlier battle. They are cleared before the status
    // changes, so that this battle waits for its own loading and its own STARTG.
    m_ClientStart = false;
    m_BlueHostLoadComplete = false;
    AppHooks::shared().setGameStatus(kGameSceneStatusBluetooth);
}

void BluetoothHelper::onBluetoothAction(engine::Ref* code)
{
    if (!m_ConnectBluetooth) {
        return;
    }
    // A payload that is not an Integer, null included, is sent as action 0 and not dropped.
    auto* number = dynamic_cast<engine::Integer*>(code);
    InterfaceManager::initString(ConvertToString(getCurrentTime()));
    sendBluetoothData(messageText({{"TAPS", ConvertToString(number ? number->getValue() : 0)}}));
}

// Prepares the client for the mission the host chose. The id is checked before anything is stored,
// so an unknown mission leaves the current mission, the line-up and the open screens as they were.
void BluetoothHelper::clientCreateMissionData(const std::string& missionId)
{
    VZMissionData* mission = knownMission(missionId, "ESG");
    if (!mission) {
        return;
    }
    MissionSelectHeroData* lineUp = MissionSelectHeroData::create();
    lineUp->initWithMissionType(mission->getType());
    // A line-up of two or more heroes is emptied, while a single hero stays in it.
    if (lineUp->getDicHeros()->count() > 1) {
        lineUp->getDicHeros()->removeAllObjects();
    }
    DataManager* hub = DataManager::shareDataManager();
    hub->setCurrentMission(missionId, -1);
    hub->setCurrentMissionData(mission);
    hub->setMissionSelectHeroData(lineUp);
    // The mission and line-up are stored by now, so the hero selection opens with the new ones in
    // place. The city and loading screens are spared by the clearing.
    UIManager::shareManager()->removeAllUIWithOut({kUiMainCity, kUiLoading});
    UIManager::shareManager()->showUIById(kUiHeroSelection, nullptr);
}

// Picks the hero the client reports. The scan does not stop at a match, so the last owned hero in
// the line-up wins: with owned heroes 1, 2 and 3 and a line-up of 2 and 3, the result is 3.
// Without a match the first owned hero is returned, 1 in this case, and a save without heroes
// gives null.
PlayerData* BluetoothHelper::clientGetPlayerData()
{
    DataManager* hub = DataManager::shareDataManager();
    MissionSelectHeroData* lineUp = hub->getMissionSelectHeroData();
    if (!lineUp) {
        lineUp = MissionSelectHeroData::create();
        // This line-up serves the search below and is not stored in the data manager.
        lineUp->initWithMissionType(hub->getCurrentMissionType());
    }
    engine::Dictionary* heroes = lineUp ? lineUp->getDicHeros() : nullptr;
    engine::Array* players = hub->getUserData() ? hub->getUserData()->getPlayers() : nullptr;
    PlayerData* chosen = nullptr;
    PlayerData* first = nullptr;
    // The pointer is tested in the condition, so a missing player list skips the loop and ends in
    // the null result.
    for (unsigned int i = 0; players && i < players->count(); ++i) {
        auto* player = dynamic_cast<PlayerData*>(players->objectAtIndex(i));
        if (!player || !player->getRoleData()) {
            continue;
        }
        first = first ? first : player;
        if (heroes && heroes->objectForKey(player->getRoleData()->getRoleID())) {
            chosen = player;
        }
    }
    // A client that closed its hero selection has no line-up; without a hero in STARTG the host
    // would wait for it for good.
    if (!chosen && first) {
        Log::sharedLog()->logError("co-op: the client's line-up holds no owned hero; its first hero %s is reported",
                                   first->getRoleData()->getRoleID().c_str());
    }
    return chosen ? chosen : first;
}

// Without a current mission there is nothing to pause, so a PAUSG or RSMG that arrives outside a
// battle has no effect.
void BluetoothHelper::setStopGame(bool stop)
{
    if (VZMission* mission = VZMission::currentMission()) {
        mission->setStopGame(stop);
    }
}

// Shows the pattern of the handlers that read numbers: read every field first, then ask accepted
// once, and post nothing if it refuses. Asked before the reads, it could not cover them.
void BluetoothHelper::postUserAction(engine::Dictionary* message)
{
    PeerMessage peer(message, "TAPS");
    const int code = peer.integer("TAPS");
    if (peer.accepted()) {
        post("EVENT_BLUETOOTH_GET_ACTION", engine::Integer::create(code));
    }
}

// A seated hero starts the game at once if the host has already chosen. Otherwise the hero is just
// stored, ready for a later hostGame.
void BluetoothHelper::postHeroRoleAttr(engine::Dictionary* message)
{
    PeerMessage peer(message, "SLTR");
    if (readPeerHero(peer, "SLTR") == PeerHero::Seated && m_HostSelCmp) {
        hostGame();
    }
}

void BluetoothHelper::postLockWidth(engine::Dictionary* message)
{
    PeerMessage peer(message, "LW");
    const float width = peer.decimal("LW");
    if (peer.accepted()) {
        post("EVENT_BLUETOOTH_LOCKWIDTH_ACTION", engine::Float::create(width));
    }
}

void BluetoothHelper::postAddRole(engine::Dictionary* message)
{
    PeerMessage peer(message, "AR");
    // Missing keys and a role id that is not made of digits are turned away before a record is
    // made; the numbers are judged by accepted after they have been read.
    if (!peer.hasKeys({"ID", "UID", "L", "T", "X", "Y", "B"}) || !isDigitId(peer.text("ID"), "AR", "role id")) {
        return;
    }
    AddMonsterData* data = AddMonsterData::create();
    data->setRoleId(peer.text("ID"));
    data->setUniqueNumber(peer.integer("UID"));
    data->setLife(peer.integer("L"));
    data->setRoleType(peer.integer("T"));
    data->setX(peer.decimal("X"));
    data->setY(peer.decimal("Y"));
    data->setAppear(peer.flag("B"));
    if (peer.accepted()) {
        post("EVENT_BLUETOOTH_ADDROLE_ACTION", data);
    }
}

void BluetoothHelper::postRoleStatus(engine::Dictionary* message)
{
    PeerMessage peer(message, "RS");
    if (!peer.hasKeys({"K", "S", "U", "B", "X", "Y", "MX", "F"})) {
        return;
    }
    MonsterStatus* status = MonsterStatus::create();
    status->setActionName(peer.text("K"));
    // ACTNAME is left out of the required keys, so hasKeys does not refuse a status that comes
    // without a hit action.
    status->setHitActionName(peer.text("ACTNAME"));
    status->setUniqueNumber(peer.integer("U"));
    status->setStatus(peer.integer("S"));
    status->setLoop(peer.flag("B"));
    status->setX(peer.decimal("X"));
    status->setY(peer.decimal("Y"));
    status->setFlipped(peer.flag("F"));
    status->setMoveOffsetX(peer.decimal("MX"));
    if (peer.accepted()) {
        post("EVENT_BLUETOOTH_ROLESTATUS_ACTION", status);
    }
}

void BluetoothHelper::postRolePos(engine::Dictionary* message)
{
    PeerMessage peer(message, "RP");
    if (!peer.hasKeys({"UID", "X", "Y", "SX", "SY", "MX"})) {
        return;
    }
    MonsterPosData* position = MonsterPosData::create();
    position->setUniqueNumber(peer.integer("UID"));
    position->setX(peer.decimal("X"));
    position->setY(peer.decimal("Y"));
    position->setSpeedX(peer.decimal("SX"));
    position->setSpeedY(peer.decimal("SY"));
    position->setMoveOffsetX(peer.decimal("MX"));
    if (peer.accepted()) {
        post("EVENT_BLUETOOTH_ROLEPOS_ACTION", position);
    }
}

void BluetoothHelper::postRoleFlipX(engine::Dictionary* message)
{
    PeerMessage peer(message, "RF");
    if (!peer.hasKeys({"UID", "F"})) {
        return;
    }
    MonsterFlipX* facing = MonsterFlipX::create();
    facing->setUniqueNumber(peer.integer("UID"));
    facing->setFlipped(peer.flag("F"));
    if (peer.accepted()) {
        post("EVENT_BLUETOOTH_ROLEFLIPX_ACTION", facing);
    }
}

void BluetoothHelper::postGameEffect(engine::Dictionary* message)
{
    PeerMessage peer(message, "GE");
    GameEffect* effect = GameEffect::create();
    effect->setEffect(peer.integer("GE"));
    if (peer.accepted()) {
        post("EVENT_BLUETOOTH_GAMEEFFECT_ACTION", effect);
    }
}

void BluetoothHelper::postRoleLife(engine::Dictionary* message)
{
    PeerMessage peer(message, "ROLELIFE");
    if (!peer.hasKeys({"UID", "L", "H", "IC", "IH"})) {
        return;
    }
    RoleLife* life = RoleLife::create();
    life->setUniqueNumber(peer.integer("UID"));
    // AL is not among the required keys, unlike the other fields read here, so hasKeys lets a
    // message without it through.
    life->setALValue(peer.integer("AL"));
    life->setLife(peer.integer("L"));
    life->setHurtValue(peer.integer("H"));
    life->setCrit(peer.flag("IC"));
    life->setDamage(peer.flag("IH"));
    if (peer.accepted()) {
        post("EVENT_BLUETOOTH_ROLELIFE_ACTION", life);
    }
}

void BluetoothHelper::postRoleAIMoveTo(engine::Dictionary* message)
{
    PeerMessage peer(message, "ROLEAIMOVE");
    if (!peer.hasKeys({"UID", "X", "D"})) {
        return;
    }
    // The same limit bounds both fields, but X may lie on either side of zero while a duration
    // starts at 0, so a D of -1 is out of range. Both are read as whole numbers and then stored as
    // floats.
    const long long farthest = static_cast<long long>(PeerMessage::kFarthest);
    RoleAIMoveTo* move = RoleAIMoveTo::create();
    move->setUniqueNumber(peer.integer("UID"));
    move->setX(static_cast<float>(peer.integer("X", -farthest, farthest)));
    move->setDuration(static_cast<float>(peer.integer("D", 0, farthest)));
    if (peer.accepted()) {
        post("EVENT_BLUETOOTH_ROLEAIMOVE_ACTION", move);
    }
}

// The client's counterpart of hostGame. A known mission and a known host hero are required, and if
// either fails the stored selection stays untouched. The client's own hero is optional: ROLE1 of 1
// with ROLE2 of 7 gives the team 1, 7, and a ROLE2 outside the catalogue leaves 1 alone.
void BluetoothHelper::clientEnterGame(engine::Dictionary* message)
{
    PeerMessage peer(message, "ENTERG");
    if (!peer.hasKeys({"MID", "ROLE1", "ROLE2"})) {
        return;
    }
    const std::string missionId = peer.text("MID");
    const std::string hostHero = peer.text("ROLE1");
    const std::string clientHero = peer.text("ROLE2");
    if (!knownMission(missionId, "ENTERG")) {
        return;
    }
    if (!RoleInfoData::isCatalogueHero(hostHero)) {
        Log::sharedLog()->logError("co-op: ENTERG names no known host hero; dropped");
        return;
    }
    std::vector<std::string> team{hostHero};
    if (RoleInfoData::isCatalogueHero(clientHero)) {
        team.push_back(clientHero);
    }
    DataManager* hub = DataManager::shareDataManager();
    hub->setSelectRoles(team);
    hub->setCurrentMission(missionId, -1);
    // The status changes last, so that the battle is entered with the team and mission already
    // stored.
    AppHooks::shared().setGameStatus(kGameSceneStatusBluetooth);
}

// Ids and counts are passed on as text. No number is read, so there is no accepted test, and
// taking the text apart is left to the notification's receivers.
void BluetoothHelper::postGameDrop(engine::Dictionary* message)
{
    PeerMessage peer(message, "GD");
    if (!peer.hasKeys({"UID", "UNUM"})) {
        return;
    }
    GameDrop* drop = GameDrop::create();
    drop->setItemIds(peer.text("UID"));
    drop->setCounts(peer.text("UNUM"));
    post("EVENT_BLUETOOTH_GAMEDROP_ACTION", drop);
}

void BluetoothHelper::postEnterMainCity(engine::Dictionary*)
{
    AppHooks::shared().setGameStatus(kGameSceneStatusCity);
}

void BluetoothHelper::postEnterSelectRole(engine::Dictionary* message)
{
    // The marker's value is itself the mission id, so ESG needs no further keys.
    clientCreateMissionData(PeerMessage(message, "ESG").text("ESG"));
}

void BluetoothHelper::postPauseGame(engine::Dictionary*)
{
    setStopGame(true);
}

void BluetoothHelper::postResumeGame(engine::Dictionary*)
{
    setStopGame(false);
}

// The host's side of the meeting point before a battle. If the host has finished loading, the
// battle starts now; if not, m_ClientStart stays set to show that the client is ready.
void BluetoothHelper::postClientstartedGame(engine::Dictionary* message)
{
    PeerMessage peer(message, "STARTG");
    // A hero this host cannot seat leaves the second seat empty, but the client has started and
    // must not be waited for.
    if (readPeerHero(peer, "STARTG") == PeerHero::Unreadable) {
        return;
    }
    m_ClientStart = true;
    if (m_BlueHostLoadComplete) {
        startHostBattle();
    }
}

// Either side may send ENDG, so this can run on host and client alike, and it closes the link from
// the receiving end.
void BluetoothHelper::postEndGame(engine::Dictionary*)
{
    PlatformHelp::bluetoothDisconnect();
}

// Reads the peer's hero with one of three outcomes. Unreadable changes nothing, so an earlier hero
// stays. Unseatable clears the hero and its selection flag. Seated stores both together with the
// four values. postHeroRoleAttr goes on for Seated alone, while postClientstartedGame goes on for
// Unseatable too.
BluetoothHelper::PeerHero BluetoothHelper::readPeerHero(PeerMessage& peer, const char* marker)
{
    if (!peer.hasKeys({"L", "C", "A", "D"})) {
        return PeerHero::Unreadable;
    }
    const std::string heroId = peer.text(marker);
    // The order must match the indexes used below and in isSeatable: L 120, C 5, A 30 and D 8 put
    // the attack of 30 at index 2.
    const int values[] = {peer.integer("L"), peer.integer("C"), peer.integer("A"), peer.integer("D")};
    if (!peer.accepted()) {
        return PeerHero::Unreadable;
    }
    if (!isSeatable(heroId, values, marker)) {
        // The four stored values are not reset here, so they count just while m_CltSelCmp is set.
        m_peerHeroId.clear();
        m_CltSelCmp = false;
        return PeerHero::Unseatable;
    }
    m_peerHeroId = heroId;
    m_CltSelCmp = true;
    m_Life = values[0];
    m_Crit = values[1];
    m_Attack = values[2];
    m_Defence = values[3];
    return PeerHero::Seated;
}

// Does not check that both sides are ready; that is the caller's part. The top screen is popped
// even when there is no current mission to start.
void BluetoothHelper::startHostBattle()
{
    if (VZMission* mission = VZMission::currentMission()) {
        mission->startMission();
    }
    UIManager::shareManager()->popUi();
}
