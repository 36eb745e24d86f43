/*
 * Builds a leaderboard window with friends, country and world tabs and fills it from host answers
 * that arrive as notifications. Choosing a tab stores m_listClass, empties the list, sends the
 * request and shows the loading animation. An answer that fits the current tab is parsed, gives
 * the own rank, is filtered into m_rows and triggers a table reload, during which the table pulls
 * its cells from this layer. Derived boards change single steps through virtual hooks. init() has
 * to run before onEnter(), which already uses the tabs, table and countdown.
 */
#include "game/modes/towers/screens/TowerRankingLayer.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/JsonCodec.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/host/InterfaceManager.h"
#include "game/modes/towers/records/EndlessTable.h"
#include "game/modes/towers/records/RankingWeekData.h"
#include "game/modes/towers/records/SeasonScore.h"
#include "game/modes/towers/records/TowerBoardAnswer.h"
#include "game/modes/towers/screens/TowerHelp.h"
#include "game/ui/animation/ArmatureDataExt.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/views/VZTableView.h"

#include <sqlite3.h>

#include <cstdio>

namespace {

const char* const kFacebookBack = "INT_LOGIN_FACEBOOK_BACK";
const char* const kRankingData = "INT_RANKING_DATA";
const char* const kRankingEndModeData = "INT_RANKING_END_MODE_DATA";
// Stands in whenever a location has no usable picture, so each row gets a flag.
const char* const kNoFlag = "UN.png";
const int kTouchPriority = 1;
const int kTopZ = 10;
const size_t kNameBytes = 12;
const float kWidth = 960;
const float kHeight = 475;
const engine::Color3B kBlue(108, 184, 219);

// The localised Arial label.
engine::LabelTTF* label(const std::string& text, float size, const engine::Color3B& colour, const engine::Point& anchor,
                        const engine::Point& position)
{
    engine::LabelTTF* created = engine::LabelTTF::create(text, "Arial", size);
    created->setColor(colour);
    created->setAnchorPoint(anchor);
    created->setPosition(position);
    return created;
}

// The static is built on the first call and shared by all boards; addLoading() loads through it
// and the destructor unloads through it.
ArmatureDataExt& loadingData()
{
    static ArmatureDataExt data("pelrin.ExportJson", "pelrin", "pelrin0.png");
    return data;
}

// A null row counts as one without a rank.
bool hasNumId(engine::Dictionary* row)
{
    return row && row->objectForKey("NumId");
}

} // namespace

// The format may hold up to two %d. With a single one the second number is ignored, so callers
// pass 0 for it. The result is cut at 255 characters.
std::string formatNumbers(const std::string& format, int first, int second)
{
    char text[256];
    std::snprintf(text, sizeof text, format.c_str(), first, second);
    return text;
}

TowerRankingLayer* TowerRankingLayer::create()
{
    return engine::createWithInit<TowerRankingLayer>();
}

TowerRankingLayer::TowerRankingLayer()
{
    VZLeakUtils::share()->addClass("TowerRankingLayer");
}

TowerRankingLayer::~TowerRankingLayer()
{
    // Observers go first, so no notification can reach the layer while its rows are being
    // released.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Assigning null gives up the reference the layer holds on the old object.
    engine::assignRetained(m_rows, static_cast<engine::Array*>(nullptr));
    engine::assignRetained(m_myRankRow, static_cast<engine::Dictionary*>(nullptr));
    loadingData().unload();
    VZLeakUtils::share()->removeClass("TowerRankingLayer");
}

bool TowerRankingLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(engine::Size(kWidth, kHeight));
    // The frame comes first because addLoading() places the animation relative to m_background.
    addFrame();
    addTabs();
    addLoading();
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    centre->addObserver(this, callfuncO_selector(TowerRankingLayer::onFacebookBack), kFacebookBack, nullptr);
    centre->addObserver(this, callfuncO_selector(TowerRankingLayer::eventRankingDataCallBack), kRankingData, nullptr);
    centre->addObserver(this, callfuncO_selector(TowerRankingLayer::eventRankingDataCallBack), kRankingEndModeData,
                        nullptr);
    return true;
}

// Creates a button with the parts all of them share and hands it back, so the caller can add the
// handler, the anchor or a disabled picture. The parent decides whether it belongs to the window
// or to a table cell.
engine::ControlButton* TowerRankingLayer::addButton(const char* normal, const char* other, const engine::Size& size,
                                                    const engine::Point& position, const char* sound,
                                                    engine::Node* parent)
{
    engine::ControlButton* button = engine::ControlButton::create();
    button->setBackgroundImageForState(normal, engine::ControlStateNormal);
    button->setBackgroundImageForState(other, engine::ControlStateHighlighted);
    button->setPreferredSize(size);
    button->setPosition(position);
    button->setClickSound(sound);
    parent->addChild(button, kTopZ);
    return button;
}

void TowerRankingLayer::addFrame()
{
    // The hook is called from init() and not from the constructor, so a derived board's override
    // is already in effect.
    m_background = createSpriteByFileName(backgroundFile());
    m_background->setPosition(kWidth / 2, kHeight / 2 - 20);
    addChild(m_background);
    const engine::Point centre = m_background->getPosition();
    const engine::Size size = m_background->getContentSize();
    // The button's corner sits 5 units inside the picture's upper right corner. The centre is
    // (480, 217.5), so a picture of 900 by 420 gives (925, 422.5).
    engine::ControlButton* close =
        addButton("newRes/ui/common/ui_common_X01.png", "newRes/ui/common/ui_common_X02.png", engine::Size(88, 80),
                  engine::Point(centre.x + size.width / 2 - 5, centre.y + size.height / 2 - 5), "close.mp3", this);
    // With this anchor the position above means the button's upper right corner and not its
    // middle.
    close->setAnchorPoint(engine::Point(1, 1));
    // The name the layout screens give their close button.
    close->setName("btn_close");
    close->addTargetWithActionForControlEvents(this, cccontrol_selector(TowerRankingLayer::onClose),
                                               engine::ControlEventTouchUpInside);
    // The view size is not set here, because it depends on the login button; refreshLoginButton()
    // sets it on each draw.
    m_table = VZTableView::create();
    m_table->setType(kTableViewVertical);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->setPosition(45, 100);
    addChild(m_table, kTopZ);
    m_login = addButton("campaign/ui_ campaign_BTN05.png", "campaign/ui_ campaign_BTN06.png", m_loginSize,
                        engine::Point(185, 468), "click.mp3", this);
    m_login->setAnchorPoint(engine::Point(0.5f, 1));
    m_login->addTargetWithActionForControlEvents(this, cccontrol_selector(TowerRankingLayer::onLogin),
                                                 engine::ControlEventTouchUpInside);
    engine::ControlButton* help = addButton("common/ui_common_BTN05.png", "common/ui_common_BTN06.png",
                                            engine::Size(88, 34), engine::Point(75, 75), "click.mp3", this);
    help->addTargetWithActionForControlEvents(this, cccontrol_selector(TowerRankingLayer::onHelp),
                                              engine::ControlEventTouchUpInside);
    addChild(label(VZLanguage::share()->getString("帮助"), 20, engine::Color3B(115, 118, 120), engine::Point(0.5f, 0.5f),
                   engine::Point(82, 75)),
             kTopZ + 1);
    // The label starts empty and is filled in onEnter(). Its anchor is at the left, so longer
    // texts grow to the right.
    m_countdown = label("", 20, kBlue, engine::Point(0, 0.5f), engine::Point(45, 505));
    addChild(m_countdown, kTopZ);
}

void TowerRankingLayer::addTabs()
{
    // Captions and tags are paired by position, so both arrays must keep the same order. The tag
    // is the list class that is sent to the host.
    const char* const captions[] = {"好友排名", "国家排名", "世界排名"};
    const int tags[] = {kFriends, kCountry, kWorld};
    for (int i = 0; i < 3; ++i) {
        // The tabs stand 113 units apart, at x = 310, 423 and 536. Normal and pressed share one
        // picture.
        engine::ControlButton* tab = addButton("endless/UI_endless_BTN25.png", "endless/UI_endless_BTN25.png",
                                               engine::Size(110, 44), engine::Point(310 + 113 * i, 75), "click.mp3",
                                               this);
        // The disabled picture marks the chosen tab, since setListClass() disables exactly that
        // one.
        tab->setBackgroundImageForState("endless/UI_endless_BTN24.png", engine::ControlStateDisabled);
        tab->setTag(tags[i]);
        tab->addTargetWithActionForControlEvents(this, cccontrol_selector(TowerRankingLayer::onTab),
                                                 engine::ControlEventTouchUpInside);
        const engine::Size size = tab->getContentSize();
        tab->addChild(label(VZLanguage::share()->getString(captions[i]), 20, engine::Color3B::WHITE,
                            engine::Point(0.5f, 0.5f), engine::Point(size.width / 2, size.height / 2)));
        m_tabs[i] = tab;
    }
}

void TowerRankingLayer::addLoading()
{
    m_loading = loadingData().load();
    // The animation is optional: m_loading stays null and its users test it before showing or
    // hiding it.
    if (!m_loading) {
        Log::sharedLog()->logInfo(1, "%s: no loading animation", logName());
        return;
    }
    m_loading->setScale(0.5f);
    const engine::Point centre = m_background->getPosition();
    m_loading->setPosition(centre.x - loadingOffsetX(), centre.y + 30);
    m_loading->getAnimation()->playWithIndex(0);
    // Hidden until drawRankView() sends a request; getRankingDataCallBack() hides it again once
    // the rows are in.
    m_loading->setVisible(false);
    addChild(m_loading, kTopZ + 2);
}

void TowerRankingLayer::onEnter()
{
    engine::Layer::onEnter();
    enterBoard();
    UpdateGameResultTime();
}

// The first board is a hook, so a derived screen can open on another list. Setting the class also
// sends the request.
void TowerRankingLayer::enterBoard()
{
    setListClass(kFriends);
}

void TowerRankingLayer::onExit()
{
    setTouchEnabled(false);
    engine::Layer::onExit();
}

// Claiming each touch, together with the swallowing set in init(), keeps touches from reaching the
// layers underneath.
bool TowerRankingLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

engine::ControlButton* TowerRankingLayer::getTab(int tag) const
{
    for (engine::ControlButton* tab : m_tabs) {
        if (tab->getTag() == tag) {
            return tab;
        }
    }
    return nullptr;
}

// Disabling the chosen tab both highlights it and blocks a second press. The class is stored
// before drawing, because the login button, the request and the row filter all read it.
void TowerRankingLayer::setListClass(int listClass)
{
    for (engine::ControlButton* tab : m_tabs) {
        tab->setEnabled(tab->getTag() != listClass);
    }
    m_listClass = listClass;
    drawRankView();
}

void TowerRankingLayer::onTab(engine::Ref* sender, engine::ControlEvent)
{
    if (auto* tab = dynamic_cast<engine::ControlButton*>(sender)) {
        setListClass(tab->getTag());
    }
}

void TowerRankingLayer::onClose(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->removeUIByID(uiId());
}

void TowerRankingLayer::onHelp(engine::Ref*, engine::ControlEvent)
{
    showTowerHelp(helpText());
}

void TowerRankingLayer::onLogin(engine::Ref*, engine::ControlEvent)
{
    InterfaceManager::connectFacebook();
}

void TowerRankingLayer::onInvite(engine::Ref*, engine::ControlEvent)
{
    InterfaceManager::goFriendEndless();
}

void TowerRankingLayer::onFacebookBack(engine::Ref* object)
{
    auto* answer = dynamic_cast<engine::Dictionary*>(object);
    // Only an "re" of 0 redraws. The redraw checks the login state again and requests the current
    // list anew.
    if (answer && answerNumber(answer, "re") == 0) {
        drawRankView();
    }
}

void TowerRankingLayer::refreshLoginButton()
{
    // Login is offered just on the friends tab, and only while no Facebook account is connected.
    const bool login = m_listClass == kFriends && !InterfaceManager::getFacebookStatus();
    m_login->setVisible(login);
    m_login->setEnabled(login);
    // The list gives up 60 units of height, from 340 to 280, while the login button is shown.
    m_table->setViewSize(engine::Size(m_rowSize.width + 20, login ? 280 : 340));
}

void TowerRankingLayer::clearRows()
{
    engine::assignRetained(m_rows, static_cast<engine::Array*>(nullptr));
}

void TowerRankingLayer::drawRankView()
{
    refreshLoginButton();
    // The rows are dropped before the reload, so the table is drawn empty and does not show the
    // previous tab's players under the new tab.
    clearRows();
    m_table->reloadData(true, false);
    requestBoard();
    if (m_loading) {
        m_loading->setVisible(true);
    }
}

void TowerRankingLayer::requestBoard()
{
    const EndlessTable* table = getEndlessTable(5);
    // The tab goes along as the list class; the answer's "classd" is compared with it later.
    InterfaceManager::getRankingData(table->getEndlessScoreBid(-1)->getString(), m_listClass, table->boardPeriod, 0);
}

bool TowerRankingLayer::isOwnBoard(engine::Dictionary*) const
{
    return true;
}

void TowerRankingLayer::eventRankingDataCallBack(engine::Ref* object)
{
    auto* answer = dynamic_cast<engine::Dictionary*>(object);
    // The notification is shared, so each condition sorts out foreign answers. If the player moves
    // from friends to world before the friends answer is in, its "classd" no longer equals
    // m_listClass and it is dropped.
    if (!answer || answer->valueForKey("fun")->getString() != "getRankingDataCallBack" || !isOwnBoard(answer) ||
        answerNumber(answer, "classd") != m_listClass || answerNumber(answer, "time_index") != 0) {
        return;
    }
    getRankingDataCallBack(answer->valueForKey("b_id")->getString(), answerNumber(answer, "lboard_type"), m_listClass,
                           answer->valueForKey("result1")->getString(), answer->valueForKey("result2")->getString());
}

bool TowerRankingLayer::getRankingDataCallBack(const std::string& boardId, int periodType, int listClass,
                                               const std::string& ownRow, const std::string& rows)
{
    Log::sharedLog()->logInfo(1, "%s::getRankingDataCallBack(%s,%d,%d,%s,%s)", logName(), boardId.c_str(), periodType,
                              listClass, ownRow.c_str(), rows.c_str());
    // Both texts are checked before any state changes, so rows that do not parse leave the current
    // list as it is.
    if (!JsonCodec::parsesAs(ownRow, true) || !JsonCodec::parsesAs(rows, false)) {
        Log::sharedLog()->logInfo(1, "%s: the rows do not parse, ignored", logName());
        return false;
    }
    engine::Dictionary* own = JsonCodec::JSONObjectWithString(ownRow);
    clearRows();
    // The own row outlives this call, so the layer holds its own reference to it.
    engine::assignRetained(m_myRankRow, own);
    // The rank has to be known before the reload, because rankCell() compares each row with
    // m_myRank to find the player's own.
    if (!takeMyRank(own)) {
        return false;
    }
    keepRows(JsonCodec::JSONArrayWithString(rows.c_str()));
    refreshLoginButton();
    m_table->reloadData(true, false);
    if (m_loading) {
        m_loading->setVisible(false);
    }
    return true;
}

// The base board refuses an own row without "NumId", and the caller then stops before any rows are
// kept. A derived board can override this to accept such a row.
bool TowerRankingLayer::takeMyRank(engine::Dictionary* own)
{
    if (!hasNumId(own)) {
        return false;
    }
    m_myRank = own->valueForKey("NumId")->intValue();
    return true;
}

void TowerRankingLayer::keepRows(engine::Array* rows)
{
    engine::Array* kept = engine::Array::create();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i));
        // Friends are listed even with no score, while the other lists keep positive scores only:
        // scores of 500 and 0 give two friends rows but one world row. Entries that are not
        // dictionaries are dropped, which is why nodeOfCellItemAtIndex() can cast without a test.
        if (row && (m_listClass == kFriends || row->valueForKey("Score")->intValue() > 0)) {
            kept->addObject(row);
        }
    }
    engine::assignRetained(m_rows, kept);
}

int TowerRankingLayer::numOfCellItem(VZTableView*)
{
    // No rows yet means no cells at all, not even the invite cell.
    if (!m_rows) {
        return 0;
    }
    const int count = static_cast<int>(m_rows->count());
    // The friends list gets one extra cell for the invite button: 4 friends make 5 cells, and
    // index 4 is the button.
    return m_listClass == kFriends ? count + 1 : count;
}

engine::Size TowerRankingLayer::sizeOfCellItem(VZTableView*)
{
    return m_rowSize;
}

engine::Node* TowerRankingLayer::nodeOfCellItemAtIndex(VZTableView*, engine::Node* node, int index)
{
    // A node handed back by the table is emptied and used again; a new one gets the row size once.
    if (node) {
        node->removeAllChildren();
    } else {
        node = engine::Node::create();
        node->setContentSize(m_rowSize);
    }
    // An index past the rows occurs just on the friends list, where the count is one higher.
    // m_rows is set here, since zero cells are reported without it.
    engine::Node* cell = index < static_cast<int>(m_rows->count())
                             ? rankCell(static_cast<engine::Dictionary*>(m_rows->objectAtIndex(index)))
                             : inviteCell();
    cell->setName("cell");
    node->addChild(cell);
    return node;
}

// The button is a child of the cell, so it scrolls with the list and goes away when the node is
// emptied.
engine::Node* TowerRankingLayer::inviteCell()
{
    engine::Node* cell = engine::Node::create();
    engine::ControlButton* invite = addButton("campaign/ui_ campaign_BTN03.png", "campaign/ui_ campaign_BTN04.png",
                                              m_loginSize, engine::Point(m_rowSize.width / 2, 5), "click.mp3", cell);
    invite->setAnchorPoint(engine::Point(0.5f, 0));
    invite->setName("invite");
    invite->addTargetWithActionForControlEvents(this, cccontrol_selector(TowerRankingLayer::onInvite),
                                                engine::ControlEventTouchUpInside);
    const engine::Size size = invite->getContentSize();
    invite->addChild(label(VZLanguage::share()->getStringFrom("381", "邀请好友"), 20, engine::Color3B::WHITE,
                           engine::Point(0.5f, 0.5f), engine::Point(size.width / 2, size.height / 2)));
    return cell;
}

engine::Node* TowerRankingLayer::rankCell(engine::Dictionary* row)
{
    const int rank = row->valueForKey("NumId")->intValue();
    // The own row is recognised by its rank alone, so m_myRank must come from the same answer as
    // the rows.
    const bool own = rank == m_myRank;
    const float middle = m_rowSize.height / 2;
    engine::Node* cell = engine::Node::create();
    engine::Sprite* back = createSpriteByFileName(own ? "season/UI_endless_BG17.png" : "season/UI_endless_BG16.png");
    back->setPosition(m_rowSize.width / 2, middle);
    cell->addChild(back);
    // Ranks 1 to 3 get a picture, rank 2 for example "end_mode_No2.png"; others get the number as
    // text. The cast gives both branches a common pointer type, which the conditional operator
    // needs.
    engine::Node* rankNode = rank >= 1 && rank <= 3
                                 ? static_cast<engine::Node*>(createSpriteByFileName(
                                       formatNumbers("end_mode_No%d.png", rank, 0)))
                                 : label(std::to_string(rank), 20, engine::Color3B::WHITE, engine::Point(0.5f, 0.5f),
                                         engine::Point());
    rankNode->setPosition(28, middle);
    rankNode->setName("rank");
    cell->addChild(rankNode);
    const std::string location = row->valueForKey("Location")->getString();
    // The member keeps the picture name of the row built last.
    m_flag = flagImageOf(location);
    engine::Sprite* flag = createSpriteByFileName(m_flag);
    flag->setPosition(95, middle);
    flag->setName("flag");
    cell->addChild(flag);
    const std::string name = shortName(row->valueForKey("Name")->getString());
    engine::LabelTTF* nameLabel = label(name, 20, nameColour(own), engine::Point(0, 0.5f), engine::Point(120, middle));
    nameLabel->setName("name");
    cell->addChild(nameLabel);
    addScore(cell, row);
    Log::sharedLog()->logInfo(1, "Rank UI(%d):[%d] - %s,%s,%s", m_listClass, rank, location.c_str(), name.c_str(),
                              row->valueForKey("Score")->getString().c_str());
    return cell;
}

void TowerRankingLayer::addScore(engine::Node* cell, engine::Dictionary* row) const
{
    // One server value holds both the floor and the points; SeasonScore takes them apart.
    SeasonScore score;
    score.initFromServer(row->valueForKey("Score"), false);
    const bool badge = hasFriendsBadge();
    // A badge takes 60 units at the right end, and the columns move left by as much: in a row 500
    // wide the floor's right edge goes from 350 to 290.
    const float shift = badge ? 60 : 0;
    const float right = m_rowSize.width - shift;
    const float middle = m_rowSize.height / 2;
    // Anchoring at the right edge keeps the columns aligned whatever the number of digits.
    const engine::Point rightEdge(1, 0.5f);
    engine::LabelTTF* floor = label(std::to_string(score.getFloorID()), 26, engine::Color3B::WHITE, rightEdge,
                                    engine::Point(right - 150, middle));
    floor->setName("floor");
    cell->addChild(floor);
    cell->addChild(label("F", 20, engine::Color3B::WHITE, rightEdge, engine::Point(right - 135, middle)));
    engine::LabelTTF* points =
        label(std::to_string(score.getScore()), badge ? 18 : 24, kBlue, rightEdge, engine::Point(right - 60, middle));
    points->setName("score");
    cell->addChild(points);
    cell->addChild(label("score", 16, engine::Color3B(145, 145, 145), rightEdge, engine::Point(right - 10, middle)));
    if (!badge) {
        return;
    }
    const int rank = row->valueForKey("NumId")->intValue();
    // The picture number is the rank plus 3, so ranks 1, 2 and 3 use 04, 05 and 06, and all other
    // ranks share 07.
    const std::string image = rank >= 1 && rank <= 3 ? formatNumbers("endless/UI_endless_PIC0%d.png", rank + 3, 0)
                                                     : std::string("endless/UI_endless_PIC07.png");
    engine::Sprite* mark = createSpriteByFileName(image);
    mark->setAnchorPoint(rightEdge);
    mark->setPosition(m_rowSize.width, middle);
    mark->setName("badge");
    cell->addChild(mark);
}

// The base board ignores whether the row is the player's own; a derived board can colour it
// differently.
engine::Color3B TowerRankingLayer::nameColour(bool) const
{
    return engine::Color3B::WHITE;
}

void TowerRankingLayer::setCountdownText(const std::string& text)
{
    m_countdown->setString(text);
}

void TowerRankingLayer::UpdateGameResultTime()
{
    RankingWeekData* week = RankingWeekData::sharedManager();
    VZLanguage* language = VZLanguage::share();
    // While at least one day is left the text gives days only; after that it gives hours and
    // minutes, in that order, which the translated format has to follow.
    if (week->getDay() > 0) {
        setCountdownText(formatNumbers(language->getStringFrom("404", "距离本周结算还有%d天"), week->getDay(), 0));
        return;
    }
    setCountdownText(
        formatNumbers(language->getStringFrom("407", "距离本周结算还有%d:%d"), week->getHour(), week->getMin()));
}

std::string TowerRankingLayer::flagImageOf(const std::string& location)
{
    if (location.empty()) {
        return kNoFlag;
    }
    sqlite3_stmt* statement =
        DBUtil::prepare(DataManager::shareDataManager()->getGameInfoDB(), "SELECT * FROM Country WHERE Country = ?");
    if (!statement) {
        return kNoFlag;
    }
    // The Country column is compared with the translated name, not with the raw location from the
    // server.
    const std::string name = VZLanguage::share()->getString(location);
    // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
    sqlite3_bind_text(statement, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    std::string image;
    // The picture name is read from the second column, index 1, so a row needs at least two
    // columns.
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_count(statement) > 1) {
        const unsigned char* text = sqlite3_column_text(statement, 1);
        // The text belongs to the statement and is gone after sqlite3_finalize(), so it is copied
        // into image first. A NULL column becomes an empty name.
        image = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(statement);
    // A country that was not found, an empty name and a picture file that does not exist all end
    // in the same fallback.
    if (image.empty() || !engine::FileUtils::getInstance()->isFileExist(image)) {
        return kNoFlag;
    }
    return image;
}

std::string TowerRankingLayer::shortName(const std::string& name)
{
    // The limit counts bytes: a name of 12 Latin letters stays whole, while one of 13 keeps its
    // first 12 and gets three dots.
    return name.size() > kNameBytes ? name.substr(0, kNameBytes) + "..." : name;
}
