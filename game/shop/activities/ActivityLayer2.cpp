/*
 * Draws one page per tab and routes the taps on its buttons. init fixes the tab list and selects
 * its first entry. drawView empties the shared panel and puts a new m_content in it, on which
 * addContentButton places a button where the tab has one. That button's tag is the tab's own
 * number, so onSelectWithTag can tell the web page from the jump to another screen. updateStatus
 * marks tabs as seen through m_previousTab, and onClose runs it before the screen is removed.
 */
#include "game/shop/activities/ActivityLayer2.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/HeroesHooks.h"
#include "game/data/hub/RedPointManager.h"
#include "game/host/InterfaceManager.h"
#include "game/host/OnLineDataManager.h"
#include "game/shop/activities/ActivityPageLayer2.h"
#include "game/shop/activities/ActivityTabLayer.h"
#include "game/shop/ShopControls.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/views/VZTableView.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

const char* const kNoticeFile = "XX.png";
const int kTouchPriority = -2;
// Derived from the layer's own priority, so that changing kTouchPriority moves all of them
// together: -2 for the layer, -3 for its content, -13 for the close button.
const int kChildPriority = kTouchPriority - 1;
const int kClosePriority = kChildPriority - 10;
const int kUiHeroPub = 212;
const engine::Size kPanelSize(820, 460);
const engine::Size kContentSize(650, 385);
const int kSeenBadge = 3;

// A sprite without a picture, of the content's size.
engine::Sprite* emptyContent()
{
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setContentSize(kContentSize);
    return sprite;
}

} // namespace

// Counts the bytes by walking the whole file and compares them before decoding, so a half-written
// download is turned down early. With no stored length the default is -1, which no byte count can
// equal, so the result is false.
bool checkNoticeImgae(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    const long long length = static_cast<long long>(std::distance(std::istreambuf_iterator<char>(in), {}));
    if (length != engine::UserDefault::getInstance()->getIntegerForKey("NOTICE_IMAGE_BYTES_KEY", -1)) {
        return false;
    }
    // A picture of this name may have been replaced since it was cached.
    engine::TextureCache::getInstance()->removeTextureForKey(path);
    // Decoding can fail even when the length matches, hence the null test before the width is
    // read. A width of 639 is refused, 640 passes.
    engine::Sprite* picture = engine::Sprite::create(path);
    return picture && picture->getContentSize().width >= 640;
}

ActivityLayer2* ActivityLayer2::create()
{
    return engine::createWithInit<ActivityLayer2>();
}

ActivityLayer2::ActivityLayer2()
{
    VZLeakUtils::share()->addClass("ActivityLayer2");
}

ActivityLayer2::~ActivityLayer2()
{
    VZLeakUtils::share()->removeClass("ActivityLayer2");
}

bool ActivityLayer2::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    takeTouches(kTouchPriority);
    // onSelectWithTag looks up the kHeroTab entry, which gives "1017". The keys 1000 and 1100 are
    // tabs that the list below does not hold.
    m_heroIds = {{kHeroTab, "1017"}, {1000, "1002"}, {1100, "1005"}};
    m_tabs = {kNoticeTab, kHeroTab, kTowerTab, kFacebookTab};
    m_currentTab = m_tabs.front();
    buildFrame(kPanelSize, cccontrol_selector(ActivityLayer2::onClose), kClosePriority);
    addTabTable(engine::Size(150, 460), engine::Point(-28, -30), kChildPriority);
    return true;
}

int ActivityLayer2::numOfCellItem(VZTableView*)
{
    return static_cast<int>(m_tabs.size());
}

engine::Size ActivityLayer2::sizeOfCellItem(VZTableView*)
{
    return engine::Size(150, 60);
}

engine::Node* ActivityLayer2::nodeOfCellItemAtIndex(VZTableView*, engine::Node*, int index)
{
    return tabCellAt(index);
}

const char* ActivityLayer2::tabTitle(int tab) const
{
    switch (tab) {
    case kHeroTab:
        return "新英雄";
    case kTowerTab:
        return "无尽地牢";
    case kFacebookTab:
        return "Facebook";
    default:
        return "新活动";
    }
}

// Only logs the index; neither m_currentTab nor the page changes here.
void ActivityLayer2::touchItemAtIndex(VZTableView*, engine::Node*, int index)
{
    Log::sharedLog()->logInfo(3, "=====     touchItemAtIndex%d", index);
}

// The downloaded picture must pass both checkNoticeImgae and PushUi; if either refuses it, the
// bundled picture is used. The pages go into a holder of the content's size, so drawView can
// anchor and centre it like any other page.
engine::Node* ActivityLayer2::noticeContent()
{
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kNoticeFile;
    if (checkNoticeImgae(path)) {
        ActivityPageLayer2* pages = ActivityPageLayer2::create();
        pages->setLayerPriority(kChildPriority);
        if (pages->PushUi(path.c_str())) {
            engine::Sprite* holder = emptyContent();
            holder->addChild(pages, 100);
            return holder;
        }
    }
    return createSpriteByFileName("pic_notice_01.png");
}

void ActivityLayer2::drawView(const std::string&, int)
{
    // This drops the previous page too, so m_content must be assigned again before anything below
    // uses it.
    m_panel->removeAllChildren();
    const engine::Size panel = m_panel->getContentSize();
    engine::Sprite* background = createSpriteByFileName("newRes/ui/common/ui_common_BG15.png");
    background->setPosition(engine::Point(panel.width / 2 + 30, panel.height / 2 - 30));
    m_panel->addChild(background);
    if (m_currentTab == kNoticeTab) {
        m_content = noticeContent();
    } else if (m_currentTab == kFacebookTab) {
        m_content = emptyContent();
    } else {
        m_content = createSpriteByFileName(m_currentTab == kHeroTab ? "pic_notice_14.png" : "pic_notice_15.png");
    }
    m_content->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_content->setPosition(engine::Point(panel.width / 2 + 10, panel.height / 2 - 10));
    m_panel->addChild(m_content, 1);
    Log::sharedLog()->logInfo(3, "selectType:%d", m_currentTab);
    if (m_currentTab == kHeroTab) {
        // The button is a child of m_content, so its position is measured inside the picture: on
        // one 650 wide, x would be 550.
        addContentButton("common/ui_common_BTN11.png", engine::Size(178, 126), engine::Point(0.5f, 0.5f),
                         engine::Point(m_content->getContentSize().width - 100, 38), kHeroTab);
    } else if (m_currentTab == kFacebookTab) {
        addContentButton("daily/facebook.png", engine::Size(641, 383), engine::Point(0, 0), engine::Point(0, 0),
                         kFacebookTab);
    }
}

void ActivityLayer2::addContentButton(const std::string& picture, const engine::Size& size, const engine::Point& anchor,
                                      const engine::Point& position, int tag)
{
    const std::string pressed = tag == kHeroTab ? "common/ui_common_BTN12.png" : "";
    engine::ControlButton* button = addPictureButton(
        m_content, {picture, pressed, size, position, "click.mp3", cccontrol_selector(ActivityLayer2::onSelectWithTag)},
        this, 10, kChildPriority);
    button->setAnchorPoint(anchor);
    button->setTag(tag);
}

void ActivityLayer2::onSelectWithTag(engine::Ref* sender, engine::ControlEvent)
{
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    if (tag == kFacebookTab) {
        InterfaceManager::openUrl(OnLineDataManager::sharedManager()->getOnlineConfig("facebook_url", ""));
        return;
    }
    if (tag != kHeroTab) {
        return;
    }
    const auto hero = m_heroIds.find(kHeroTab);
    // Copied out of the map first: removing the screen below can destroy this layer, so from there
    // on the code uses only locals and constants.
    const std::string heroId = hero == m_heroIds.end() ? "" : hero->second;
    UIManager* ui = UIManager::shareManager();
    ui->removeUIByID(kUiId);
    UIObject* pub = ui->showUIById(kUiHeroPub, nullptr);
    if (!pub) {
        Log::sharedLog()->logInfo(3, "ActivityLayer2::onSelectWithTag()- 1300 Error 1");
    } else if (heroId.empty()) {
        Log::sharedLog()->logInfo(3, "ActivityLayer2::onSelectWithTag()- 1300 Error 3");
    } else if (!HeroesHooks::shared().attachPubHero(pub, heroId)) {
        Log::sharedLog()->logInfo(3, "ActivityLayer2::onSelectWithTag()- 1300 Error 2");
    } else {
        // The source is set only once the hero has been attached; on the logged branches the
        // recruit screen stays open without it.
        screenOf<engine::Layer>(pub)->setSourceId(kUiId);
    }
}

// An unlisted tab falls back to 13, the notice tab's own badge.
int ActivityLayer2::badgeOf(int tab) const
{
    static const std::map<int, int> badges = {{1000, 11}, {1100, 12}, {kNoticeTab, 13},
                                              {kHeroTab, 14}, {kFacebookTab, 24}, {kTowerTab, 27}};
    const auto found = badges.find(tab);
    return found == badges.end() ? 13 : found->second;
}

void ActivityLayer2::updateStatus()
{
    // The badge marked is that of m_previousTab, which catches up with m_currentTab only
    // afterwards. Swapping the two lines would mark the current tab instead.
    RedPointManager::shareManager()->setRedPointStatus(badgeOf(m_previousTab), kSeenBadge);
    m_previousTab = m_currentTab;
}

// The badges of the tabs this board does not list go off; the tab on show counts as seen.
void ActivityLayer2::onClose(engine::Ref*, engine::ControlEvent)
{
    // With the tabs set in init, only 1000 and 1100 are missing from the list, so badges 11 and 12
    // get status 1 and the other three tabs are skipped.
    for (int tab : {1000, 1100, kHeroTab, kFacebookTab, kTowerTab}) {
        if (std::find(m_tabs.begin(), m_tabs.end(), tab) == m_tabs.end()) {
            RedPointManager::shareManager()->setRedPointStatus(badgeOf(tab), 1);
        }
    }
    updateStatus();
    UIManager::shareManager()->removeUIByID(kUiId);
}
