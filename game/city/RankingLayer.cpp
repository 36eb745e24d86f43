/*
 * Shows a ranking board with tabs for three scopes and three periods. A tap on a tab changes
 * m_scope or m_period and runs drawRankView, which empties the view and requests new data. The
 * answer arrives in getRankingDataCallBack, which drops it if the tabs have changed since, and
 * otherwise stores it and redraws. The table then pulls its rows from m_list through the data
 * source methods, while the player's own entry fills a separate row. A new best rank of the player
 * can also open the share popup.
 */
#include "game/city/RankingLayer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/ext/ControlButton.h"
#include "engine/platform/GLView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "game/city/ShareLayer.h"
#include "game/common/JsonCodec.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/DBUtil.h"
#include "game/data/hub/DataManager.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/widgets/PictureButtons.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/views/VZTableView.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace {

const engine::Size kPanelSize(708, 490);
const engine::Size kRowSize(580, 68);
const int kFriends = 3;
// Stands for a scope with no remembered rank. It is so large that the first real rank counts as an
// improvement.
const int kNoRank = 999999999;
// Must stay in ascending order, because shareBracket returns the first entry that is not below the
// rank.
const int kBrackets[] = {1, 2, 3, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
const engine::Color3B kGrey(202, 202, 202);
const engine::Color3B kBlue(108, 184, 219);

std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

// A null entry or an absent key gives an empty text, which labels show as nothing and atoi reads
// as 0.
std::string valueOf(engine::Dictionary* entry, const char* key)
{
    const engine::String* value = entry ? entry->valueForKey(key) : nullptr;
    return value ? value->getString() : "";
}

engine::LabelTTF* addText(engine::Node* row, const std::string& text, float size, const engine::Color3B& colour,
                          const engine::Point& anchor, const engine::Point& position)
{
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Arial", size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    row->addChild(label, 2);
    return label;
}

} // namespace

const char* const RankingLayer::kBoard = "RVQ_ATTACK";

RankingLayer* RankingLayer::create()
{
    auto* board = new RankingLayer();
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

RankingLayer::RankingLayer()
{
    VZLeakUtils::share()->addClass("RankingLayer");
}

RankingLayer::~RankingLayer()
{
    // Both were retained in getRankingDataCallBack and are null while no answer is held.
    if (m_own) {
        m_own->release();
    }
    if (m_list) {
        m_list->release();
    }
    VZLeakUtils::share()->removeClass("RankingLayer");
}

bool RankingLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(engine::Size(808, 510));
    setAnchorPoint(engine::Point(0, 0));
    m_panel = engine::Layer::create();
    m_panel->setContentSize(kPanelSize);
    m_panel->setPositionX(104);
    addChild(m_panel);
    if (engine::Sprite* background = engine::Sprite::create("common/ui_common_BG01.png")) {
        background->setAnchorPoint(engine::Point(0, 0));
        background->setPosition(engine::Point(18, 0));
        m_panel->addChild(background, -1);
    }
    m_table = VZTableView::create();
    m_table->setViewSize(engine::Size(580, 350));
    m_table->setPosition(engine::Point(55, 95));
    m_table->setType(kTableViewVertical);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_panel->addChild(m_table, 1);
    m_ownRow = engine::Sprite::create("common/ui_common_BG19.png");
    // An empty sprite stands in for a picture that does not load, so m_ownRow is never null for
    // the methods that fill it.
    if (!m_ownRow) {
        m_ownRow = engine::Sprite::create();
    }
    m_ownRow->setAnchorPoint(engine::Point(0, 0));
    m_ownRow->setPosition(engine::Point(25, 25));
    m_panel->addChild(m_ownRow, 1);
    m_closeButton = createPictureButton("common/ui_common_X01.png", "common/ui_common_X02.png", "", engine::Size(88, 80));
    m_closeButton->setPosition(engine::Point(kPanelSize.width - 45, kPanelSize.height - 5));
    m_closeButton->setClickSound("close.mp3");
    m_closeButton->addTargetWithActionForControlEvents(this, cccontrol_selector(RankingLayer::onClose),
                                                       engine::ControlEventTouchUpInside);
    m_panel->addChild(m_closeButton, 3);
    const float top = kPanelSize.height - 10;
    // The tag doubles as the value of m_scope (1 world, 2 country, 3 friends), and tag - 1 is the
    // place in m_scopeButtons, so tags must run from 1 to 3.
    const struct {
        int tag;
        engine::Size size;
        float x;
        const char* caption;
    } scopes[] = {{1, {180, 60}, 168, "世界排名"}, {2, {180, 60}, 180 + 172, "国家排名"}, {3, {159, 59}, 180 + 120 + 180 + 45, "好友排名"}};
    for (const auto& scope : scopes) {
        engine::ControlButton* button = addTab("campaign/ui_ campaign_BTN01.png", "campaign/ui_ campaign_BTN02.png",
                                               scope.tag, scope.size, engine::Point(scope.x, top),
                                               cccontrol_selector(RankingLayer::selectType));
        addText(button, tr(scope.caption), 26 / engine::GLView::getInstance()->getContentScaleFactor(),
                engine::Color3B(255, 255, 255), engine::Point(0.5f, 0.5f),
                engine::Point(scope.size.width / 2, scope.size.height / 2 - 2));
        m_scopeButtons[scope.tag - 1] = button;
    }
    // Listed from top to bottom with falling tags: all-time is 3, last week 2, today 1. The tag
    // becomes m_period, and tag - 1 is the place in m_periodButtons.
    const struct {
        int tag;
        float y;
        const char* caption;
    } periods[] = {{3, kPanelSize.height - 50, "历史"}, {2, kPanelSize.height - 115, "上周"}, {1, kPanelSize.height - 180, "今日"}};
    for (const auto& period : periods) {
        engine::ControlButton* button = addTab("daily/ui_daily_BTN02.png", "daily/ui_daily_BTN01.png", period.tag,
                                               engine::Size(147, 53), engine::Point(53, period.y),
                                               cccontrol_selector(RankingLayer::selectTime));
        addText(button, tr(period.caption), 24, engine::Color3B(255, 255, 255), engine::Point(0.5f, 0.5f),
                engine::Point(147 / 2.0f, 53 / 2.0f));
        m_periodButtons[period.tag - 1] = button;
    }
    m_facebookButton = createPictureButton("common/ui_common_BTN13.png", "common/ui_common_BTN14.png",
                                           "common/ui_common_BTN14.png", engine::Size(194, 51));
    m_facebookButton->setTag(3);
    m_facebookButton->setPosition(engine::Point(engine::Director::getInstance()->getWinSize().width - 250, 118));
    m_facebookButton->addTargetWithActionForControlEvents(this, cccontrol_selector(RankingLayer::loginFacebook),
                                                          engine::ControlEventTouchUpInside);
    // Added to the layer and not to the panel, so its position, counted from the window width, is
    // not shifted by the panel's offset of 104.
    addChild(m_facebookButton, 3);
    // A disabled tab is the chosen one. These two lines mark scope 1 and period 3 and must agree
    // with the starting values of m_scope and m_period, from which they are not derived.
    m_scopeButtons[0]->setEnabled(false);
    m_periodButtons[2]->setEnabled(false);
    // Comes last because it changes both the table and the button made above.
    drawFacebookButton();
    return true;
}

engine::ControlButton* RankingLayer::addTab(const char* normal, const char* selected, int tag, const engine::Size& size,
                                            const engine::Point& position, engine::SEL_CCControlHandler handler)
{
    engine::ControlButton* button = createPictureButton(normal, "", selected, size);
    button->setTag(tag);
    button->setPosition(position);
    button->setClickSound("click.mp3");
    button->addTargetWithActionForControlEvents(this, handler, engine::ControlEventTouchUpInside);
    m_panel->addChild(button, 2);
    return button;
}

void RankingLayer::onEnter()
{
    engine::Layer::onEnter();
    setTouchPriority(1);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // The data is requested here and not in init, so each time the layer enters the scene it asks
    // afresh.
    drawRankView();
}

void RankingLayer::onExit()
{
    setTouchEnabled(false);
    engine::Layer::onExit();
}

bool RankingLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // Claims every touch. Together with the swallowing switched on in onEnter this keeps taps from
    // reaching what lies below the board.
    return true;
}

void RankingLayer::drawRankView()
{
    // The old data goes before the reload, because reloadData asks numOfCellItem for the count.
    // With m_list null the table turns empty at once, and no rows of the previous tab remain while
    // the request runs.
    if (m_own) {
        m_own->release();
        m_own = nullptr;
    }
    if (m_list) {
        m_list->release();
        m_list = nullptr;
    }
    m_table->reloadData(true, false);
    m_ownRow->removeAllChildren();
    // Scope comes before period in this call, but the answer's callback takes period before scope;
    // keep the order in mind when changing either.
    InterfaceManager::getRankingData(kBoard, m_scope, m_period, 0);
}

void RankingLayer::getRankingDataCallBack(const std::string&, int period, int scope, const std::string& ownJson,
                                          const std::string& listJson)
{
    // Answers can arrive after the player has moved on. If scope 1 was requested and scope 2 is
    // chosen by now, the answer for 1 is dropped, since its rows would appear under the wrong tab.
    if (period != m_period || scope != m_scope) {
        return;
    }
    Log::sharedLog()->logInfo(1, "My rank info(%s)", ownJson.c_str());
    // Tapping scopes 1, 2 and 1 again can bring two answers that both match. The second then
    // replaces the first, whose objects are released here.
    if (m_own) {
        m_own->release();
    }
    if (m_list) {
        m_list->release();
    }
    m_own = JsonCodec::JSONObjectWithString(ownJson);
    // Keeps the parsed objects beyond this call, as the table reads m_list again whenever it needs
    // a row. The matching release is in drawRankView, the destructor or the next answer.
    m_own->retain();
    m_list = JsonCodec::JSONArrayWithString(listJson.c_str());
    m_list->retain();
    // Runs before the reload because it may resize the table. Neither selectType nor drawRankView
    // does this, so after a change of scope the button and table height follow only when the
    // answer is in.
    drawFacebookButton();
    m_table->reloadData(true, false);
    drawMyRankView();
}

void RankingLayer::select(engine::ControlButton* const* group, engine::Ref* sender, int& value)
{
    // Enabling the whole group first frees the tab chosen before. The sender is then disabled,
    // which marks it as chosen and keeps it from requesting the same data twice.
    for (int index = 0; index < 3; ++index) {
        group[index]->setEnabled(true);
    }
    if (auto* button = dynamic_cast<engine::ControlButton*>(sender)) {
        button->setEnabled(false);
        // value refers to m_scope or m_period, so the tag takes effect before the caller runs
        // drawRankView.
        value = button->getTag();
    }
}

void RankingLayer::selectType(engine::Ref* sender, engine::ControlEvent)
{
    select(m_scopeButtons, sender, m_scope);
    drawRankView();
}

void RankingLayer::selectTime(engine::Ref* sender, engine::ControlEvent)
{
    select(m_periodButtons, sender, m_period);
    drawRankView();
}

void RankingLayer::loginFacebook(engine::Ref*, engine::ControlEvent)
{
    InterfaceManager::connectFacebook();
}

void RankingLayer::onClose(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->removeUIByID(kUiId);
}

void RankingLayer::drawFacebookButton()
{
    const bool shown = m_scope == kFriends && !InterfaceManager::getFacebookStatus();
    m_facebookButton->setVisible(shown);
    // Makes room for the button below the list. The table loses 70 in height and rises by 70, so
    // its top edge stays put: 95 + 350 and 165 + 280 are both 445.
    m_table->setViewSize(shown ? engine::Size(580, 280) : engine::Size(580, 350));
    m_table->setPosition(shown ? engine::Point(55, 165) : engine::Point(55, 95));
}

int RankingLayer::numOfCellItem(VZTableView*)
{
    return m_list ? static_cast<int>(m_list->count()) : 0;
}

engine::Size RankingLayer::sizeOfCellItem(VZTableView*)
{
    return kRowSize;
}

engine::Node* RankingLayer::nodeOfCellItemAtIndex(VZTableView*, engine::Node* node, int index)
{
    // The table may hand back a used row. Its children are removed first, or the old labels would
    // show through the new ones.
    engine::Node* row = node ? node : engine::Node::create();
    row->removeAllChildren();
    row->setContentSize(kRowSize);
    if (engine::Sprite* background = engine::Sprite::create("common/ui_common_BG18.png")) {
        background->setPosition(engine::Point(kRowSize.width / 2, kRowSize.height / 2));
        row->addChild(background);
    }
    // An index outside the list yields a row with just the background.
    if (m_list && index >= 0 && static_cast<unsigned int>(index) < m_list->count()) {
        fillRow(row, dynamic_cast<engine::Dictionary*>(m_list->objectAtIndex(static_cast<unsigned int>(index))), false);
    }
    return row;
}

void RankingLayer::touchItemAtIndex(VZTableView*, engine::Node*, int) {}

// A list row (own false) or the own row: rank picture or number, flag, name, "战斗力:" and score.
void RankingLayer::fillRow(engine::Node* row, engine::Dictionary* entry, bool own)
{
    const engine::Size size = row->getContentSize();
    // The own row shares this layout with the list rows but sits 5 lower and is inset further,
    // hence the pairs of numbers below.
    const float middle = size.height / 2 - (own ? 5 : 0);
    const int rank = std::atoi(valueOf(entry, "NumId").c_str());
    // Stays null both for ranks beyond 3 and when the picture does not load, so in either case the
    // rank is written as a number. Rank 2 looks for "end_mode_No2.png".
    engine::Sprite* medal = nullptr;
    if (rank >= 1 && rank <= 3) {
        char name[32];
        std::snprintf(name, sizeof name, "end_mode_No%d.png", rank);
        medal = engine::Sprite::create(name);
    }
    if (medal) {
        medal->setPosition(engine::Point(own ? 90 : 58, middle));
        row->addChild(medal, 2);
    } else {
        addText(row, std::to_string(rank), 30, own ? kBlue : engine::Color3B(108, 181, 219), engine::Point(0.5f, 0.5f),
                engine::Point(own ? 90 : 58, middle));
    }
    // Each drawn row runs one database query for its flag.
    if (engine::Sprite* flag = engine::Sprite::create(getCountryIconWith(valueOf(entry, "Location")))) {
        flag->setScale(1.2f);
        flag->setPosition(engine::Point(own ? 153 : 123, middle));
        row->addChild(flag, 2);
    }
    addText(row, valueOf(entry, "Name"), own ? 24 : 22, kGrey, engine::Point(0, 0.5f), engine::Point(own ? 185 : 155, middle));
    // The caption is anchored at its right end and the score at its left, so they meet whatever
    // their lengths: in a list row 580 wide the caption ends at 470 and the score starts at 472.
    addText(row, tr("战斗力") + ":", 22, kGrey, engine::Point(1, 0.5f), engine::Point(size.width - (own ? 135 : 110), middle));
    addText(row, valueOf(entry, "Score"), 26, kBlue, engine::Point(0, 0.5f), engine::Point(size.width - (own ? 133 : 108), middle));
}

void RankingLayer::drawMyRankView()
{
    m_ownRow->removeAllChildren();
    // No entry for the player leaves the own row without any text.
    if (!m_own || m_own->count() == 0) {
        return;
    }
    fillRow(m_ownRow, m_own, true);
    // Ranks among friends are neither remembered nor offered for sharing.
    if (m_scope == 1 || m_scope == 2) {
        offerShare(std::atoi(valueOf(m_own, "NumId").c_str()));
    }
}

int RankingLayer::shareBracket(int rank)
{
    // Rounds a rank up to the next bracket: 7 gives 10, 10 stays 10, and 101 is beyond the last
    // one and gives 0.
    for (int bracket : kBrackets) {
        if (bracket >= rank) {
            return bracket;
        }
    }
    return 0;
}

// A better rank than ever seen for the scope is remembered; in a bracket it is offered for sharing.
void RankingLayer::offerShare(int rank)
{
    char key[16];
    // Gives "rank_1" for the world and "rank_2" for the country. The period is not part of the
    // key, so ranks of today, last week and all time compete for one record.
    std::snprintf(key, sizeof key, "rank_%d", m_scope);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // A rank below 1 is no place on the board: nothing to remember or share.
    if (rank < 1 || rank >= settings->getIntegerForKey(key, kNoRank)) {
        return;
    }
    // Stored before the bracket is looked up, so a rank of 250 becomes the record without an
    // offer. Later 45 is offered as the first 50, and 44 after it is offered as 50 again.
    settings->setIntegerForKey(key, rank);
    settings->flush();
    const int bracket = shareBracket(rank);
    if (bracket == 0) {
        return;
    }
    const std::string message = replaceString(tr(m_scope == 1 ? "恭喜进入全球前%d名" : "恭喜进入全国前%d名"), "%d",
                                              std::to_string(bracket), 1);
    // The rank is already stored at this point, so if the share screen does not come up, the same
    // rank is not offered again.
    if (auto* share = screenOf<ShareLayer>(UIManager::shareManager()->showUIById(ShareLayer::kUiId, nullptr))) {
        share->setData(ShareLayer::kTitle, message, InterfaceManager::kShareLink, InterfaceManager::kSharePicture);
    }
}

std::string RankingLayer::getCountryIconWith(const std::string& location)
{
    // The Country column is searched for the translated name, not for the raw location from the
    // entry.
    const std::string name = tr(location);
    sqlite3_stmt* statement =
        DBUtil::prepare(DataManager::shareDataManager()->getGameInfoDB(), "SELECT * FROM Country WHERE Country = ?");
    if (!statement) {
        return "UN.png";
    }
    // SQLITE_TRANSIENT makes SQLite take its own copy of the name.
    sqlite3_bind_text(statement, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    std::string icon;
    // Column 1 is the second one of SELECT *, so the icon depends on the column order of the
    // Country table. The null check is needed because std::string cannot be built from a null
    // pointer.
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_count(statement) > 1 &&
        sqlite3_column_text(statement, 1)) {
        icon = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    }
    // The text pointer is valid only until here, which is why the icon was copied out first. This
    // line is also reached when no row matched, so the statement is freed either way.
    sqlite3_finalize(statement);
    // No matching row, a NULL icon and an empty one all end in the same fallback picture.
    return icon.empty() ? "UN.png" : icon;
}
