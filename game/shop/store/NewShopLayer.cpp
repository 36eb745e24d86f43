/*
 * Runs the shop screen as a chain of animations, frame events and page callbacks. init builds the
 * fixed nodes once and selects a category. selectCategory loads its items into m_items, hides
 * buttons and shelf, and plays the closing and then the opening armature, or only the opening the
 * first time. Frame events of the opening bring the buttons back and make the page view reload,
 * which asks this layer for pages built from m_items. m_currentButton has to be set before that,
 * since the cell rotations are found through it.
 */
#include "game/shop/store/NewShopLayer.h"

#include "engine/armature/Armature.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/EventInfo.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/shop/videos/AdUIManager.h"
#include "game/shop/store/NewShopData.h"
#include "game/shop/store/NewShopItem.h"
#include "game/shop/ShopControls.h"
#include "game/ui/animation/ArmatureDataExt.h"
#include "game/ui/animation/FrameAction.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/views/VZPageLayer.h"

#include <cstdlib>

namespace {

const char* const kActions = "data/recharge_actions.txt";
const char* const kDot = "shop/UI_shop_PIC01.png";
const char* const kCurrentDot = "shop/UI_shop_PIC02.png";
const char* const kEmptyCell = "shop/UI_shop_PIC11.png";
const engine::Size kPageSize(565, 380);
const int kTouchPriority = 1;

void runFrameAction(engine::Node* node, const std::string& name)
{
    FrameAction action;
    // The effect is optional: when initData fails, the node simply stays as it is.
    if (action.initData(kActions, name)) {
        action.runActions(node, false, false);
    }
}

void showPicture(engine::Sprite* sprite, const char* name)
{
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name)) {
        sprite->setTexture(texture);
        // The rectangle is set along with the texture so that the whole new picture shows even if
        // its size differs from the former one.
        sprite->setTextureRect(engine::Rect(engine::Point(), texture->getContentSize()));
    }
}

// Where cell i of a page sits: three columns, two rows.
engine::Point cellPosition(int i)
{
    // Cell 4 is in the middle column of the lower row: x = 100 + 180 * 1 = 280, y = 90.
    return engine::Point(100 + 180 * (i % 3), i < 3 ? 280 : 90);
}

} // namespace

NewShopLayer* NewShopLayer::create(engine::Ref* param)
{
    // The cast gives null for a null param as well as for an object of another type, so both
    // select category 0.
    auto* category = dynamic_cast<engine::Integer*>(param);
    return engine::createWithInit<NewShopLayer>(category ? category->getValue() : 0);
}

void NewShopLayer::trankEvent(const std::string& productId, int uiId)
{
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::String::create(productId), "recharge_id");
    details->setObject(engine::Integer::create(uiId), "ui_id");
    EventInfo("game_recharge", productId, 1).trank(details);
}

NewShopLayer::NewShopLayer()
{
    VZLeakUtils::share()->addClass("NewShopLayer");
}

NewShopLayer::~NewShopLayer()
{
    VZLeakUtils::share()->removeClass("NewShopLayer");
}

bool NewShopLayer::init(int firstCategory)
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_data = NewShopData::sharedManager();
    // Added to the height of the shopkeeper, the category buttons and the talk bubble. In a window
    // 720 high it is -40 and they sit 40 lower; at 640 it is 0.
    m_offset = (640 - engine::Director::getInstance()->getWinSize().height) / 2;
    m_openData.reset(new ArmatureDataExt("ui_shop_body01_open.ExportJson", "ui_shop_body01_open", ""));
    m_closeData.reset(new ArmatureDataExt("ui_shop_body01_close.ExportJson", "ui_shop_body01_close", ""));
    addClose();
    addTalk();
    m_videoButton = AdUIManager::sharedManager()->createControlButton("Shop", this, engine::Point(347, 113), 100);
    // There may be no button at all, so the code that shows or hides it tests the pointer first.
    // It stays hidden until the opening's "show_shop_ad" frame.
    if (m_videoButton) {
        m_videoButton->setVisible(false);
    }
    addCategories();
    addPages();
    engine::NotificationCenter* notices = engine::NotificationCenter::getInstance();
    notices->addObserver(this, [this](engine::Ref* object) { onPayNotice(object); }, "EVENT_PAY_NOTICE", nullptr);
    notices->addObserver(this, [this](engine::Ref* object) { onAdWatchMax(object); }, "EVENT_AD_WATCH_MAX", nullptr);
    setTouchPriority(kTouchPriority);
    // ccTouchBegan accepts each touch, so with swallowing on, a touch that reaches this layer goes
    // no further to what lies beneath.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    const int count = static_cast<int>(m_categoryButtons.size());
    // An index out of range falls back to the first category, for example 7 with four buttons.
    // Without categories nothing is selected and no animation starts.
    if (count > 0) {
        selectCategory(m_categoryButtons[firstCategory >= 0 && firstCategory < count ? firstCategory : 0], false);
    }
    return true;
}

void NewShopLayer::addClose()
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    m_close = addPictureButton(this,
                               {"common/ui_common_X03.png", "common/ui_common_X04.png",
                                pictureSize("common/ui_common_X04.png"),
                                engine::Point(win.width / 2 - 50, win.height / 2 - 45), "close.mp3",
                                cccontrol_selector(NewShopLayer::onClose)},
                               this, 10, 0);
}

void NewShopLayer::addTalk()
{
    engine::Sprite* picture = createSpriteByFileName("shop/UI_shop_PIC07.png");
    const engine::Size size = picture->getContentSize();
    engine::Layer* talk = engine::Layer::create();
    talk->setContentSize(size);
    picture->setPosition(engine::Point(size.width / 2, size.height / 2));
    talk->addChild(picture);
    engine::LabelTTF* text =
        engine::LabelTTF::create(VZLanguage::share()->getString("shopDialogue_1"), "Arial", 28, engine::Size(350, 60),
                                 engine::TextHAlign::Left, engine::TextVAlign::Center);
    text->setColor(engine::Color3B(254, 251, 208));
    // The label is placed by its centre, so half of its 350 by 60 box is added to the corner (33,
    // 80), giving (208, 110).
    text->setPosition(engine::Point(33 + 175, 80 + 30));
    talk->addChild(text);
    talk->setPosition(engine::Point(-117, m_offset + 86));
    talk->setVisible(false);
    addChild(talk, 200);
    m_talk = talk;
}

void NewShopLayer::addCategories()
{
    const std::vector<ShopLeftBtnData> categories = m_data->getBtnVec();
    for (size_t i = 0; i < categories.size(); ++i) {
        engine::ControlButton* button =
            createPictureButton("shop/UI_shop_BTN02.png", "", "shop/UI_shop_BTN01.png", pictureSize("shop/UI_shop_BTN01.png"));
        // The tag is the index into getBtnVec, by which selectCategory and currentRotations find
        // the category again. The name is the category's key and also names the button's effect in
        // the actions file, so changing either breaks these lookups.
        button->setTag(static_cast<int>(i));
        button->setName(categories[i].key);
        button->setClickSound("click.mp3");
        button->setPosition(engine::Point(-300, m_offset - 93 * static_cast<float>(i)));
        button->addTargetWithActionForControlEvents(this, cccontrol_selector(NewShopLayer::onClickShopTypeItem),
                                                    engine::ControlEventTouchUpInside);
        addCaption(button, VZLanguage::share()->getString(categories[i].btnName), 25, engine::Color3B(255, 255, 255), 4);
        addChild(button, 3);
        m_categoryButtons.push_back(button);
    }
}

void NewShopLayer::addPages()
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    m_pageLayer = VZPageLayer::create(VZPageLayer::kDirectionVertical);
    m_pageLayer->setViewSize(kPageSize);
    m_pageLayer->setPosition(engine::Point(-135, 10 - win.height / 2));
    m_pageLayer->setOffDistance(10);
    m_pageLayer->setDataSource(this);
    m_pageLayer->setDelegate(this);
    addChild(m_pageLayer, 5);
    const engine::Size arrow = pictureSize("shop/UI_shop_BTN06.png");
    m_upArrow = addPictureButton(this,
                                 {"shop/UI_shop_BTN05.png", "shop/UI_shop_BTN06.png", arrow, engine::Point(450, -50),
                                  "click.mp3", cccontrol_selector(NewShopLayer::onFrontPage)},
                                 this, 10, 0);
    // Both arrows share the same pictures; this one is turned half round.
    m_upArrow->setRotation(180);
    m_downArrow = addPictureButton(this,
                                   {"shop/UI_shop_BTN05.png", "shop/UI_shop_BTN06.png", arrow, engine::Point(450, -205),
                                    "click.mp3", cccontrol_selector(NewShopLayer::onNextPage)},
                                   this, 10, 0);
}

int NewShopLayer::getCurrentCategory() const
{
    return m_currentButton ? m_currentButton->getTag() : -1;
}

void NewShopLayer::onClickShopTypeItem(engine::Ref* sender, engine::ControlEvent)
{
    selectCategory(static_cast<engine::ControlButton*>(sender), true);
}

void NewShopLayer::selectCategory(engine::ControlButton* button, bool pressed)
{
    // A second selection of the open category would only replay the animations. The pointer starts
    // null, so the first selection from init passes.
    if (button == m_currentButton) {
        return;
    }
    m_currentButton = button;
    // Loaded before an animation starts, because showPages counts and shows these items as soon as
    // the opening's frame event arrives.
    m_items = m_data->getShopItemData(m_data->getBtnVec()[button->getTag()].key);
    for (engine::ControlButton* category : m_categoryButtons) {
        category->setVisible(false);
    }
    setShelfVisible(false);
    // A pressed category first shuts the open counter, and onClosingEvent then opens it again; at
    // the first selection there is nothing to shut.
    if (pressed) {
        playClosing();
    } else {
        playOpening();
    }
}

void NewShopLayer::setShelfVisible(bool visible)
{
    m_pageLayer->setVisible(visible);
    m_upArrow->setVisible(visible);
    m_downArrow->setVisible(visible);
    for (engine::Sprite* dot : m_dots) {
        dot->setVisible(visible);
    }
}

// Returns an armature already added to the layer and playing, or null after a log entry. On null
// no animation events will come, so the caller has to take the next step itself.
engine::Armature* NewShopLayer::playShopkeeper(ArmatureDataExt& data)
{
    engine::Armature* armature = data.load();
    if (!armature) {
        Log::sharedLog()->logInfo(3, "NewShopLayer: the shopkeeper armature is missing");
        return nullptr;
    }
    armature->setPosition(engine::Point(-485, m_offset - 320));
    addChild(armature);
    armature->getAnimation()->playWithIndex(0);
    return armature;
}

void NewShopLayer::playClosing()
{
    // The buttons come back while the opening may still be playing, so a category can be chosen in
    // the middle of it. Both armatures are therefore removed, and their pointers cleared, before a
    // new one starts.
    for (engine::Armature** armature : {&m_openArmature, &m_closeArmature}) {
        if (*armature) {
            (*armature)->removeFromParent();
            *armature = nullptr;
        }
    }
    m_talk->setVisible(false);
    if (m_videoButton) {
        m_videoButton->setVisible(false);
    }
    m_closeArmature = playShopkeeper(*m_closeData);
    // Without an armature there is no completion event to wait for, so the opening follows at
    // once.
    if (!m_closeArmature) {
        playOpening();
        return;
    }
    m_closeArmature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature* armature, engine::MovementEventType type, const std::string& movement) {
            onClosingEvent(armature, type, movement);
        });
}

void NewShopLayer::onClosingEvent(engine::Armature* armature, engine::MovementEventType type, const std::string&)
{
    // Other movement events, and those of an armature that has since been replaced, must not open
    // the counter.
    if (type != engine::COMPLETE || armature != m_closeArmature) {
        return;
    }
    m_closeArmature->removeFromParent();
    // Cleared together with the removal, or the next playClosing would use a pointer to an
    // armature already taken away.
    m_closeArmature = nullptr;
    playOpening();
}

void NewShopLayer::playOpening()
{
    // The opened armature is not removed when its animation ends; it stays until the next category
    // change.
    m_openArmature = playShopkeeper(*m_openData);
    // No frame events will come, so the buttons and pages are shown directly, while the talk
    // bubble and the video button stay hidden. showCategories goes first because it raises the
    // flag that pageLayerInitComplete reads after the reload.
    if (!m_openArmature) {
        showCategories();
        showPages();
        return;
    }
    m_openArmature->getAnimation()->setFrameEventCallFunc(
        [this](engine::Bone* bone, const std::string& event, int origin, int current) {
            onOpeningFrame(bone, event, origin, current);
        });
}

void NewShopLayer::onOpeningFrame(engine::Bone*, const std::string& event, int, int)
{
    // The frames of the opening animation set the timing through these names; other names are
    // ignored. "show_shop_type" has to come before "show_shop_item" for the first page to play its
    // cell effects.
    if (event == "show_shop_type") {
        showCategories();
    } else if (event == "show_shop_item") {
        showPages();
    } else if (event == "show_shop_talk") {
        m_talk->setVisible(true);
        runFrameAction(m_talk, "talk");
    } else if (event == "show_shop_ad" && m_videoButton) {
        m_videoButton->setVisible(true);
    }
}

void NewShopLayer::showCategories()
{
    for (engine::ControlButton* button : m_categoryButtons) {
        button->setVisible(true);
        // The open category's button is disabled, and the one that was open before becomes usable
        // again.
        button->setEnabled(button != m_currentButton);
        runFrameAction(button, button->getName());
    }
    // Lets the next finished reload animate the first page; pageLayerInitComplete clears it, so
    // the effect plays once per opening.
    m_animateFirstPage = true;
}

void NewShopLayer::showPages()
{
    setShelfVisible(true);
    // These are plain pointers to cells of the former first page, so they are dropped before the
    // reload replaces the pages.
    m_firstPageCells.clear();
    // Rounds up to whole pages: 13 items give (13 + 5) / 6 = 3, and an empty category gives 5 / 6
    // = 0. numOfPages answers with this count, so it has to be set before the reload.
    m_pageCount = static_cast<int>((m_items.size() + kCellsPerPage - 1) / kCellsPerPage);
    m_pageLayer->setCurrentPage(0);
    m_pageLayer->reloadData();
    // The new row marks its first dot as current, which matches the page 0 set above.
    buildDots();
}

void NewShopLayer::buildDots()
{
    for (engine::Sprite* dot : m_dots) {
        dot->removeFromParent();
    }
    m_dots.clear();
    const int pages = m_pageCount;
    // Dots move closer as pages grow, and the added 1 keeps the divisor above zero for an empty
    // category.
    const int step = 140 / (pages + 1);
    // Centres the column on y = -130. Three pages give step 35 and dots at -95, -130 and -165;
    // four give step 28 and dots at -88, -116, -144 and -172, with the centre between the middle
    // two.
    const int top = pages % 2 == 1 ? step * (pages / 2) - 130 : step * (pages / 2) - step / 2 - 130;
    for (int k = 0; k < pages; ++k) {
        engine::Sprite* dot = createSpriteByFileName(k == 0 ? kCurrentDot : kDot);
        dot->setPosition(engine::Point(452, static_cast<float>(top - k * step)));
        addChild(dot, 10);
        m_dots.push_back(dot);
    }
}

// The rotation of each of the six cells; a list shorter than six leaves the rest upright.
std::vector<float> NewShopLayer::currentRotations() const
{
    std::vector<float> rotations(kCellsPerPage, 0);
    // Needs a selected category, as the button is used without a test. A list "5;-3" turns cell 0
    // by 5 and cell 1 by -3.
    const std::vector<std::string> listed = split(m_data->getBtnVec()[m_currentButton->getTag()].rotation, ";");
    // Entries past the sixth are ignored, and atof makes 0 of a text that is no number.
    for (size_t i = 0; i < rotations.size() && i < listed.size(); ++i) {
        rotations[i] = static_cast<float>(std::atof(listed[i].c_str()));
    }
    return rotations;
}

int NewShopLayer::numOfPages(VZPageLayer*)
{
    return m_pageCount;
}

engine::Node* NewShopLayer::nodeOfPageAtIndex(VZPageLayer*, int index)
{
    engine::Layer* page = engine::Layer::create();
    page->setContentSize(kPageSize);
    // Page 0 may be built again, and pageLayerInitComplete must not run effects on cells of an
    // earlier one.
    if (index == 0) {
        m_firstPageCells.clear();
    }
    const std::vector<float> rotations = currentRotations();
    for (int i = 0; i < kCellsPerPage; ++i) {
        // Counts through all pages: with 8 items, page 1 holds items 6 and 7 in its first two
        // cells and the empty picture in the other four.
        const size_t item = static_cast<size_t>(index * kCellsPerPage + i);
        engine::Node* cell = nullptr;
        if (item < m_items.size()) {
            NewShopItem* shopCell = NewShopItem::create(this, m_data, m_items[item], rotations[static_cast<size_t>(i)]);
            if (index == 0) {
                m_firstPageCells.push_back(shopCell);
            }
            cell = shopCell;
        } else {
            cell = createSpriteByFileName(kEmptyCell);
        }
        cell->setPosition(cellPosition(i));
        // pageLayerInitComplete builds the effect name from this tag, "item_0" to "item_5".
        cell->setTag(i);
        page->addChild(cell);
    }
    return page;
}

void NewShopLayer::pageChange(VZPageLayer*, int index)
{
    // Repaints the whole row, so the former current dot need not be remembered.
    for (size_t k = 0; k < m_dots.size(); ++k) {
        showPicture(m_dots[k], static_cast<int>(k) == index ? kCurrentDot : kDot);
    }
}

void NewShopLayer::pageLayerInitComplete(VZPageLayer*)
{
    if (!m_animateFirstPage) {
        return;
    }
    m_animateFirstPage = false;
    for (NewShopItem* cell : m_firstPageCells) {
        runFrameAction(cell, "item_" + std::to_string(cell->getTag()));
    }
}

void NewShopLayer::onClose(engine::Ref*, engine::ControlEvent)
{
    UIManager::shareManager()->removeUIByID(kUiId);
}

void NewShopLayer::onFrontPage(engine::Ref*, engine::ControlEvent)
{
    m_pageLayer->frontPage();
}

void NewShopLayer::onNextPage(engine::Ref*, engine::ControlEvent)
{
    m_pageLayer->nextPage();
}

void NewShopLayer::onExit()
{
    // The observers registered in init hold this layer's pointer and must not be called once it is
    // gone.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}

bool NewShopLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

void NewShopLayer::onPayNotice(engine::Ref*)
{
    // The notice's object is not looked at: whatever the answer was, the cells accept a purchase
    // again and the back key works.
    setBuying(false);
}

void NewShopLayer::onAdWatchMax(engine::Ref*)
{
    // With the pointer cleared, later openings skip the "show_shop_ad" step and playClosing leaves
    // the button alone.
    m_videoButton = nullptr;
}
