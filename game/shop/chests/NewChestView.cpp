/*
 * Builds the chest shop as two horizontal card lists, one for coins and one for diamonds, with a
 * tab for each and the player's balances on top. Positions count from the middle of the window, so
 * the left edge is at minus half the width. This view is data source and delegate of both lists
 * and tells them apart by tag. Both are loaded in init(), and a tab press merely swaps which one
 * is visible. The balances are filled once at the end of init() and then follow a notification
 * while the view is on stage.
 */
#include "game/shop/chests/NewChestView.h"

#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/shop/chests/ChestBadge.h"
#include "game/shop/chests/NewChestViewItem.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/views/VZTableView.h"

namespace {

const char* const kVirtualUpdate = "EVENT_VIRTUAL_UPDATE";
// Both lists use this count. Five cards of 280 are 1400 wide, more than a 960 window holds, so the
// rest is reached by scrolling.
const int kChestsPerTab = 5;
const int kTouchPriority = 1;
const int kTopZ = 10;
const int kTabZ = 3;
const int kListZ = 5;
const int kVideoZ = 100;
const float kCurrencyY = 35;

engine::LabelTTF* label(const std::string& text, float size, const engine::Point& anchor,
                        const engine::Point& position, const engine::Color3B& colour)
{
    engine::LabelTTF* created = engine::LabelTTF::create(text, "Arial", size);
    created->setAnchorPoint(anchor);
    created->setPosition(position);
    created->setColor(colour);
    return created;
}

engine::Sprite* sprite(const std::string& file, const engine::Point& position, float scale)
{
    engine::Sprite* created = createSpriteByFileName(file);
    created->setPosition(position);
    created->setScale(scale);
    return created;
}

} // namespace

NewChestView* NewChestView::create()
{
    return engine::createWithInit<NewChestView>();
}

NewChestView::NewChestView()
{
    VZLeakUtils::share()->addClass("NewChestView");
}

NewChestView::~NewChestView()
{
    VZLeakUtils::share()->removeClass("NewChestView");
}

bool NewChestView::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Read before the helpers below, as they all place their parts by it.
    m_winSize = engine::Director::getInstance()->getWinSize();
    addFrame();
    addCurrencies();
    m_coinTab = addTab(NewChestViewItem::kCoinTab, "chest/UI_chest_BTN01.png", "chest/UI_chest_BTN02.png",
                       engine::Point(1, 0), "common/ui_common_PIC02.png", 0.3f, "金币", 0.39f);
    m_diamondTab = addTab(NewChestViewItem::kDiamondTab, "chest/UI_chest_BTN03.png", "chest/UI_chest_BTN04.png",
                          engine::Point(0, 0), "common/ui_common_PIC01.png", 0.16f, "钻石", 0.25f);
    engine::Sprite* badge = ChestBadge::create();
    const engine::Size tab = m_diamondTab->getContentSize();
    // Measured on the finished tab: one 200 wide and 100 high gets its badge at (88, 95), close to
    // the top edge. As a child of the tab, the badge moves with it.
    badge->setPosition(tab.width / 2 - 12, 5 + 0.9f * tab.height);
    m_diamondTab->addChild(badge);
    m_coinList = addList(kCoinList);
    m_diamondList = addList(kDiamondList);
    // Coins are shown first. A disabled tab is the selected one: it takes the picture for the
    // disabled state and cannot be pressed. onTab() keeps the same pairing of tabs and lists.
    m_coinTab->setEnabled(false);
    m_diamondList->setVisible(false);
    AdUIManager::sharedManager()->createControlButton(
        "Chest", this, engine::Point(m_winSize.width / 2 - 100, 50 - m_winSize.height / 2), kVideoZ);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Needs the labels from addCurrencies(), which start out empty. The observer is added only in
    // onEnter(), so without this call they would stay blank until the next change of balance.
    updateVirtual();
    return true;
}

void NewChestView::addFrame()
{
    const float w = m_winSize.width;
    const float h = m_winSize.height;
    m_background = createSpriteByFileName("common/ui_common_BG02.png");
    // The scale treats 960 x 640 as full size: a window 1136 wide gives about 1.18. Width and
    // height are scaled separately, so the picture may be distorted but leaves no gap.
    m_background->setScaleX(w / 960);
    m_background->setScaleY(h / 640);
    addChild(m_background);
    // Anchored by its top left corner, so longer translations grow to the right. In a 960 x 640
    // window it sits at (-460, 310).
    m_title = label(VZLanguage::share()->getString("抽奖"), 40, engine::Point(0, 1),
                    engine::Point(20 - w / 2, h / 2 - 10), engine::Color3B(108, 184, 219));
    addChild(m_title, kTopZ);
    if (engine::Scale9Sprite* panel = createScale9spriteByFileName("common/ui_common_BG13.png")) {
        panel->setPreferredSize(engine::Size(w, 410));
        addChild(panel, 1);
    }
    m_close = engine::ControlButton::create();
    m_close->setBackgroundImageForState("common/ui_common_X03.png", engine::ControlStateNormal);
    m_close->setBackgroundImageForState("common/ui_common_X04.png", engine::ControlStateHighlighted);
    m_close->setPreferredSize(engine::Size(88, 80));
    // The top right corner is the anchor, which keeps the button 5 from both window edges whatever
    // its size.
    m_close->setAnchorPoint(engine::Point(1, 1));
    m_close->setPosition(w / 2 - 5, h / 2 - 5);
    m_close->setClickSound("close.mp3");
    m_close->addTargetWithActionForControlEvents(this, cccontrol_selector(NewChestView::onClose),
                                                 engine::ControlEventTouchUpInside);
    addChild(m_close, kTopZ);
}

void NewChestView::addCurrencies()
{
    const float y = m_winSize.height / 2 - kCurrencyY;
    engine::Sprite* bar = sprite("common/ui_common_BG13.png", engine::Point(0, y), 1);
    bar->setScaleY(0.3f);
    addChild(bar);
    addChild(sprite("common/ui_common_PIC02.png", engine::Point(-170, y), 0.7f));
    addChild(sprite("common/ui_common_PIC01.png", engine::Point(30, y), 0.7f));
    const engine::Color3B colour(233, 150, 20);
    // Anchored on the left, so a growing number runs away from its icon and not over it.
    m_coins = label("", 30, engine::Point(0, 0.5f), engine::Point(-152, y), colour);
    addChild(m_coins, kTopZ);
    m_diamonds = label("", 30, engine::Point(0, 0.5f), engine::Point(54, y), colour);
    addChild(m_diamonds, kTopZ);
}

// Makes a tab that reports to onTab() by its tag. iconX and captionX are fractions of the tab's
// width, so 0.3 on a tab 200 wide puts the icon at 60.
engine::ControlButton* NewChestView::addTab(int tag, const char* normal, const char* disabled,
                                            const engine::Point& anchor, const char* icon, float iconX,
                                            const char* caption, float captionX)
{
    engine::ControlButton* tab = engine::ControlButton::create();
    tab->setZoomOnTouchDown(false);
    tab->setBackgroundImageForState(normal, engine::ControlStateNormal);
    tab->setBackgroundImageForState(disabled, engine::ControlStateDisabled);
    // The tab takes the size of its normal picture, or no size when there is none. This has to
    // precede the reading of the content size below, which places the icon and the caption.
    const engine::Scale9Sprite* image = tab->getBackgroundSpriteForState(engine::ControlStateNormal);
    tab->setPreferredSize(image ? image->getContentSize() : engine::Size());
    tab->setClickSound("click.mp3");
    tab->setAnchorPoint(anchor);
    // Both tabs stand at the middle of the bottom edge. The coin tab is anchored by its right
    // corner and the diamond tab by its left, so they meet there without overlapping.
    tab->setPosition(0, -m_winSize.height / 2);
    tab->setTag(tag);
    tab->addTargetWithActionForControlEvents(this, cccontrol_selector(NewChestView::onTab),
                                             engine::ControlEventTouchUpInside);
    addChild(tab, kTabZ);
    const engine::Size size = tab->getContentSize();
    tab->addChild(sprite(icon, engine::Point(iconX * size.width, size.height / 2 - 10), 0.6f));
    engine::LabelTTF* text = label(VZLanguage::share()->getString(caption), 30, engine::Point(0, 0.5f),
                                   engine::Point(captionX * size.width, size.height / 2 - 10),
                                   engine::Color3B(202, 202, 202));
    text->enableStroke(engine::Color3B::BLACK, 1);
    tab->addChild(text);
    return tab;
}

VZTableView* NewChestView::addList(int tag)
{
    VZTableView* list = VZTableView::create();
    list->setViewSize(engine::Size(byContentScale(m_winSize.width), byContentScale(445)));
    list->setType(kTableViewHorizontal);
    list->setDataSource(this);
    list->setDelegate(this);
    // Source and tag must be set before reloadData(). The list is not yet in m_coinList or
    // m_diamondList at that point, so nodeOfCellItemAtIndex() can recognise it only by its tag.
    list->setTag(tag);
    list->setPosition(-m_winSize.width / 2, -207);
    addChild(list, kListZ);
    list->reloadData(false, false);
    return list;
}

void NewChestView::onEnter()
{
    engine::Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(NewChestView::updateVirtual),
                                                           kVirtualUpdate, nullptr);
}

// Must undo what onEnter() added, under the same name, so that no notification reaches a view that
// has left the stage.
void NewChestView::onExit()
{
    engine::NotificationCenter::getInstance()->removeObserver(this, kVirtualUpdate);
    engine::Layer::onExit();
}

bool NewChestView::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

int NewChestView::numOfCellItem(VZTableView*)
{
    return kChestsPerTab;
}

engine::Size NewChestView::sizeOfCellItem(VZTableView*)
{
    return engine::Size(280, 410);
}

// The table may offer a used card, which is taken over if it has the right type; otherwise a new
// one is made. Either way it is filled again, since a reused card still shows its former chest.
// Any list tag but kCoinList counts as diamonds.
engine::Node* NewChestView::nodeOfCellItemAtIndex(VZTableView* table, engine::Node* node, int index)
{
    auto* card = dynamic_cast<NewChestViewItem*>(node);
    if (!card) {
        card = NewChestViewItem::create();
    }
    card->updataInfo(table->getTag() == kCoinList ? NewChestViewItem::kCoinTab : NewChestViewItem::kDiamondTab, index);
    return card;
}

// The delegate has to provide this, but a touch on a card has no effect at the level of the list.
void NewChestView::touchItemAtIndex(VZTableView*, engine::Node*, int) {}

void NewChestView::onTab(engine::Ref* sender, engine::ControlEvent)
{
    auto* pressed = dynamic_cast<engine::ControlButton*>(sender);
    // Pressing the tab that is already selected changes nothing.
    if (!pressed || pressed->getTag() == m_selectedTab) {
        return;
    }
    m_selectedTab = pressed->getTag();
    const bool coins = m_selectedTab == NewChestViewItem::kCoinTab;
    m_coinTab->setEnabled(!coins);
    m_diamondTab->setEnabled(coins);
    m_coinList->setVisible(coins);
    m_diamondList->setVisible(!coins);
}

void NewChestView::onClose(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->removeUIByID(kUiId);
}

// Currency 1 is coins and 2 is diamonds. It is called directly and as observer, and it ignores its
// argument, reading the balances from the save each time.
void NewChestView::updateVirtual(engine::Ref*)
{
    UserData* save = DataManager::shareDataManager()->getUserData();
    m_coins->setString(save->getVirNumberString(1));
    m_diamonds->setString(save->getVirNumberString(2));
}

// Gives null for a tag that belongs to neither tab, as getList() does for the lists, so callers
// have to test the result.
engine::ControlButton* NewChestView::getTab(int tag) const
{
    if (tag == NewChestViewItem::kCoinTab) {
        return m_coinTab;
    }
    return tag == NewChestViewItem::kDiamondTab ? m_diamondTab : nullptr;
}

VZTableView* NewChestView::getList(int tag) const
{
    return tag == kCoinList ? m_coinList : tag == kDiamondList ? m_diamondList : nullptr;
}
