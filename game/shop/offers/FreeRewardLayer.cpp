/*
 * Shows the host's app-install offers and pays out their rewards. The host's list arrives through
 * receiveData(), which sizes the scroll area and sets m_waiting; tick() then waits for the
 * start-up pictures, requests those still needed and builds the rows once m_ready is set. A row's
 * button either opens the app's page or sends a claim, and the answer returns through
 * onHostAnswer() to grantClaim(). Granting is static and relies on the claim held by
 * FreeRewardResDown, so it works without an open screen.
 */
#include "game/shop/offers/FreeRewardLayer.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Color3B.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/ItemData.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/offers/FreeRewardResDown.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

const int kSuccess = 1000;
const float kViewWidth = 690;
const float kIconSize = 25;
// The largest count one reward piece may grant; a host answer above it is refused.
const int kMaxRewardCount = 1000000;
const char* const kPlaceholderPicture = "2.png";

std::string tr(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

void toast(const std::string& text)
{
    Toast::showToast(text.c_str());
}

// Callers test the result for null, since a host answer can arrive when the screen is not open.
FreeRewardLayer* openScreen()
{
    return screenOf<FreeRewardLayer>(UIManager::shareManager()->getUIObject(FreeRewardLayer::kUiId));
}

// One "id,count" piece of a reward text; false unless both are whole numbers.
bool rewardPiece(const std::string& piece, int& id, std::string& count)
{
    const std::vector<std::string> fields = split(piece, ",");
    if (fields.size() != 2 || fields[0].empty()) {
        return false;
    }
    id = std::atoi(fields[0].c_str());
    count = fields[1];
    return true;
}

// A claimed count: digits only, from 1 to the largest a piece may grant.
int claimCount(const std::string& text)
{
    // Seven characters are enough for the limit of 1000000 and keep atoi within the range of int.
    // The lambda takes unsigned char because isdigit is undefined for negative values.
    const bool digits = !text.empty() && text.size() <= 7 &&
                        std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
    const int count = digits ? std::atoi(text.c_str()) : 0;
    // Zero stands for a refused count: "0", "-5", "1.5" and "1000001" all end up here as 0.
    return count >= 1 && count <= kMaxRewardCount ? count : 0;
}

// Grants one piece of a claim; what it adds to the message ("" when nothing was granted).
std::string grantPiece(const std::string& piece)
{
    int id = 0;
    std::string text;
    // The id must belong to a known item before the count is looked at, so nothing is granted for
    // an unknown id.
    if (!rewardPiece(piece, id, text) || !DataCacheManager::shareManager()->getItemDataByID(id)) {
        return "";
    }
    const int count = claimCount(text);
    if (count == 0) {
        Log::sharedLog()->logInfo(3, "FreeRewardLayer: claim of item %d count %s refused", id, text.c_str());
        return "";
    }
    if (!ShopGrant::grantItem(id, count)) {
        return "";
    }
    return ShopGrant::itemName(id) + "x" + std::to_string(count);
}

engine::ControlButton* createButton(const std::string& title, float fontSize, const std::string& background,
                                    const engine::Size& size)
{
    engine::ControlButton* button = engine::ControlButton::create(
        engine::LabelTTF::create(title, "Arial", fontSize), createScale9spriteByFileName(background));
    // Turns off the button's default enlarging while it is pressed.
    button->setZoomOnTouchDown(false);
    button->setPreferredSize(size);
    return button;
}

} // namespace

FreeRewardLayer* FreeRewardLayer::create()
{
    return engine::createWithInit<FreeRewardLayer>();
}

bool FreeRewardLayer::isSHowFreeReward()
{
    return InterfaceManager::isNetConnect() && InterfaceManager::canShowFreeReward() &&
           FreeRewardResDown::getInstance()->isShowFreeReward();
}

void FreeRewardLayer::onHostAnswer(const std::string& name, const std::string& json)
{
    FreeRewardLayer* screen = openScreen();
    if (name == "receiveData") {
        if (screen) {
            screen->receiveData(json);
        }
    } else if (name == "FreeRewardClickCallBack") {
        if (screen) {
            screen->FreeRewardClickCallBack(json == "1");
        }
    } else if (name == "setFreeRewardGet") {
        if (screen) {
            // An open screen grants through its own method so that it can also ask for a fresh
            // list; otherwise the claim is granted directly.
            screen->setFreeRewardGet(json);
        } else {
            grantClaim(json);
        }
    }
}

bool FreeRewardLayer::grantClaim(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    if (document.HasParseError() || !document.IsObject()) {
        Log::sharedLog()->logInfo(3, "test123::GetParseError %s\n", json.c_str());
        return false;
    }
    FreeRewardResDown* holder = FreeRewardResDown::getInstance();
    if (jsonInt(document, "code", -1) != kSuccess) {
        // A refusal from the host also uses up the waiting claim, so a later answer cannot be paid
        // on the strength of it. Text that does not parse returns earlier and leaves the claim
        // waiting.
        holder->takeClaim();
        toast(tr("领取失败"));
        return false;
    }
    // Taking the claim before granting is what ties one payout to one claim sent: a repeated
    // answer finds none waiting and gives nothing.
    if (!holder->takeClaim()) {
        Log::sharedLog()->logInfo(3, "FreeRewardLayer: a claim answer without a claim waiting is ignored");
        return false;
    }
    const auto data = document.FindMember("data");
    const std::string rewards = data != document.MemberEnd() ? jsonText(data->value, "reward_data") : "";
    std::vector<std::string> given;
    // Each ";"-separated piece is granted on its own, so a refused piece does not hold back the
    // others.
    for (const std::string& piece : split(rewards, ";")) {
        given.push_back(grantPiece(piece));
    }
    toast(tr("获得") + merge(given, ";"));
    return true;
}

FreeRewardLayer::FreeRewardLayer()
{
    VZLeakUtils::share()->addClass("FreeRewardLayer");
    setTouchEnabled(true);
    setTouchPriority(1);
    setSwallowsTouches(true);
}

FreeRewardLayer::~FreeRewardLayer()
{
    VZLeakUtils::share()->removeClass("FreeRewardLayer");
}

bool FreeRewardLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(createSpriteByFileName("ui_free_reward_bg_1.png"), 1);
    engine::LabelTTF* title = engine::LabelTTF::create(tr("下载应用获得奖励"), "Arial", 36);
    title->setPosition(engine::Point(0, 200));
    addChild(title, 2);
    engine::ControlButton* close = createButton("", 24, "ui_btn_close_1.png", engine::Size(47, 47));
    close->setClickSound("close.mp3");
    close->setPosition(engine::Point(323, 200));
    close->addTargetWithActionForControlEvents(this, cccontrol_selector(FreeRewardLayer::onClose),
                                               engine::ControlEventTouchUpInside);
    addChild(close, 4);
    m_scrollView = engine::ScrollView::create(engine::Size(kViewWidth, kViewHeight));
    m_scrollView->setDirection(engine::kScrollViewDirectionVertical);
    // The view's position is its lower left corner, so half the width to the left centres it on
    // the layer.
    m_scrollView->setPosition(engine::Point(-kViewWidth / 2, -228));
    m_scrollView->setContentSize(engine::Size(kViewWidth, m_contentHeight));
    addChild(m_scrollView, 3);
    return true;
}

void FreeRewardLayer::onEnter()
{
    engine::Layer::onEnter();
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    // Both outcomes lead to the same handler, because a failed picture must also stop holding back
    // the rows.
    for (const char* name : {"EVENT_IMG_DOWNLOAD_SUCC", "EVENT_IMG_DOWNLOAD_FAIL"}) {
        center->addObserver(this, callfuncO_selector(FreeRewardLayer::onPictureEnd), name, nullptr);
    }
    // The list is requested on every entry, after the observers are in place.
    InterfaceManager::queryFreeRewardObjs();
}

void FreeRewardLayer::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    m_offers.clear();
    engine::Layer::onExit();
}

bool FreeRewardLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // Claiming every touch, together with swallowing set in the constructor, keeps touches from
    // reaching layers of lower priority behind this screen.
    return true;
}

void FreeRewardLayer::receiveData(const std::string& json)
{
    Log::sharedLog()->logInfo(3, "test123::FreeRewardLayer::receiveData接受数据成功：%s", json.c_str());
    // On a failed read the offers and rows already shown stay as they are.
    if (!readFreeRewardList(json, m_offers)) {
        toast(tr("联网加载数据错误，请稍后重试！"));
        return;
    }
    Log::sharedLog()->logInfo(3, "test123::FreeRewardLayer::receiveData接受数据个数：%d", static_cast<int>(m_offers.size()));
    // With no offers left the screen closes itself and tells the main interface to drop its entry
    // button.
    if (m_offers.empty()) {
        UIManager::shareManager()->removeUIByID(kUiId);
        engine::NotificationCenter::getInstance()->postNotification("EVENT_MAINUIBTN_REMOVE",
                                                                    engine::String::create("激励下载"));
        return;
    }
    // Five offers need 5 x 132 = 660, and the offset 396 - 660 = -264 shows the top row first. Two
    // offers need only 264, so the height stays 396 and the offset is 0.
    m_contentHeight = std::max<float>(kViewHeight, kRowHeight * static_cast<float>(m_offers.size()));
    m_scrollView->setContentSize(engine::Size(kViewWidth, m_contentHeight));
    m_scrollView->setContentOffset(engine::Point(0, kViewHeight - m_contentHeight));
    // Rows are not built here; tick() picks this flag up once the start-up list has finished
    // loading.
    m_waiting = true;
}

void FreeRewardLayer::tick(float)
{
    // This step comes first because startDownloads() may set m_ready at once, and the rows are
    // then built in the same tick.
    if (m_waiting && FreeRewardResDown::getInstance()->isLoadResEnd()) {
        m_waiting = false;
        startDownloads();
    }
    if (m_ready && !m_offers.empty()) {
        m_ready = false;
        // Old rows are removed before rebuilding, so a refreshed list does not leave duplicates in
        // the container.
        m_scrollView->getContainer()->removeAllChildren();
        for (int i = 0; i < static_cast<int>(m_offers.size()); ++i) {
            createCell(i);
        }
    }
}

void FreeRewardLayer::startDownloads()
{
    const int count = m_pictures.requestMissing(m_offers);
    Log::sharedLog()->logInfo(3, "test123::需要下载%d个资源！", count);
    // With nothing to download the rows can be built right away; otherwise onPictureEnd() sets the
    // flag later.
    m_ready = count == 0;
}

void FreeRewardLayer::onPictureEnd(engine::Ref* name)
{
    auto* base = dynamic_cast<engine::String*>(name);
    // The order of the tests matters: finish() is not called for names that arrive while the
    // start-up list is still loading, as this screen has not requested its own pictures by then.
    if (base && FreeRewardResDown::getInstance()->isLoadResEnd() && m_pictures.finish(base->getString())) {
        m_ready = true;
    }
}

void FreeRewardLayer::createCell(int index)
{
    const FreeRewardData& offer = m_offers[index];
    engine::Node* cell = engine::Node::create();
    // Rows are placed by their centre, counted down from the top: with a height of 396 the first
    // three sit at 330, 198 and 66. The x of 345 is half the view's width.
    cell->setPosition(engine::Point(345, m_contentHeight - 66 - kRowHeight * static_cast<float>(index)));
    cell->setTag(index);
    m_scrollView->getContainer()->addChild(cell, index);
    addPicture(cell, offer.icon, engine::Point(-275, 5), 1);
    addPicture(cell, offer.banner, engine::Point(-24, 5), 2);
    engine::Scale9Sprite* line = createScale9spriteByFileName("ui_free_reward_line_1.png");
    line->setPreferredSize(engine::Size(650, 2));
    line->setPosition(engine::Point(0, -54));
    cell->addChild(line, 3);
    addRewards(cell, offer.reward_data);
    engine::ControlButton* button = createButton(tr(offer.done ? "领取" : "立即下载"), 24, "ui_free_reward_btn_1.png",
                                                 engine::Size(145, 43));
    button->setClickSound("click.mp3");
    button->setPosition(engine::Point(248, -23));
    // The tag carries the offer's index to onOfferButton().
    button->setTag(index);
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(FreeRewardLayer::onOfferButton),
                                                engine::ControlEventTouchUpInside);
    cell->addChild(button, 4);
}

void FreeRewardLayer::addPicture(engine::Node* cell, const std::string& url, const engine::Point& position, int z)
{
    const std::string file = engine::FileUtils::getInstance()->getWritablePath() + freeRewardPictureFile(url);
    // The sprite can still be null when the file is present but cannot be loaded as a picture, so
    // the placeholder covers both cases.
    engine::Sprite* picture = FreeRewardPictures::isPresent(url) ? engine::Sprite::create(file) : nullptr;
    if (!picture) {
        Log::sharedLog()->logInfo(3, "下载的资源 %s 无法使用", file.c_str());
        picture = createSpriteByFileName(kPlaceholderPicture);
    }
    picture->setPosition(position);
    cell->addChild(picture, z);
}

void FreeRewardLayer::addRewards(engine::Node* cell, const std::string& rewardData)
{
    const std::vector<std::string> pieces = split(rewardData, ";");
    const bool single = pieces.size() == 1;
    for (size_t i = 0; i < pieces.size(); ++i) {
        int id = 0;
        std::string count;
        if (!rewardPiece(pieces[i], id, count)) {
            continue;
        }
        engine::Node* reward = engine::Node::create();
        // A single reward is set at height 25; several are stacked 27 apart, at 42, 15, -12 and so
        // on. The step follows the piece's index, so a skipped piece leaves its place empty.
        reward->setPosition(engine::Point(190, single ? 25 : 42 - 27 * static_cast<float>(i)));
        // A reward whose id has no item record still shows its count, just without an icon.
        if (ItemData* item = DataCacheManager::shareManager()->getItemDataByID(id)) {
            engine::Sprite* icon = createSpriteByFileName(item->getIcon());
            const engine::Size size = icon->getContentSize();
            // The test avoids dividing by zero. Each axis is scaled separately to 25, so a 50 x
            // 100 icon gets 0.5 and 0.25 and is drawn square.
            if (size.width > 0 && size.height > 0) {
                icon->setScaleX(kIconSize / size.width);
                icon->setScaleY(kIconSize / size.height);
            }
            reward->addChild(icon);
        }
        engine::LabelTTF* label = engine::LabelTTF::create("X" + count, "Arial", 20);
        label->setColor(engine::Color3B(0, 0, 0));
        label->setAnchorPoint(engine::Point(0, 0.5f));
        label->setPosition(engine::Point(17, 0));
        reward->addChild(label);
        cell->addChild(reward, 5);
    }
}

void FreeRewardLayer::onOfferButton(engine::Ref* sender, engine::ControlEvent)
{
    const int index = static_cast<engine::Node*>(sender)->getTag();
    // A new list can replace m_offers while the older rows are still on screen, so the tag is
    // checked against the current size before use.
    if (index < 0 || index >= static_cast<int>(m_offers.size())) {
        return;
    }
    const FreeRewardData& offer = m_offers[index];
    if (offer.done) {
        // Claims go through the holder because grantClaim() later asks the same holder whether a
        // claim is waiting.
        FreeRewardResDown::getInstance()->claimReward(offer.reward_app_id);
    } else {
        InterfaceManager::doFreeRewardClick(offer.reward_app_id);
    }
}

void FreeRewardLayer::FreeRewardClickCallBack(bool success)
{
    // After a successful jump to the app's page the screen closes; a failed one keeps it open so
    // the player can try again.
    if (success) {
        UIManager::shareManager()->removeUIByID(kUiId);
    } else {
        toast(tr("跳转失败"));
    }
}

void FreeRewardLayer::setFreeRewardGet(const std::string& json)
{
    Log::sharedLog()->logInfo(3, "test123::FreeRewardLayer::setFreeRewardGet领取奖励：%s", json.c_str());
    // Only a granted claim asks for the list again; its answer comes back through receiveData()
    // and rebuilds the rows with their new state.
    if (grantClaim(json)) {
        InterfaceManager::queryFreeRewardObjs();
        Log::sharedLog()->logInfo(3, "test123::FreeRewardLayer::setFreeRewardGet领取奖励完成");
    }
}

void FreeRewardLayer::onClose(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->removeUIByID(kUiId);
}
