/*
 * Builds one chest card, fills it from a row of the chest table and runs its purchases. init lays
 * out the labels, icons and buttons with starting content; updataInfo then finds the row for a tab
 * and index and writes its texts, prices and pictures. Both buttons end in buy, which opens the
 * matching result screen first and only then pays through ChestDraw, passing the presenter's
 * initWith along as the step that produces the reward. Until updataInfo has found a row, m_chest
 * is null and buy returns at once.
 */
#include "game/shop/chests/NewChestViewItem.h"

#include "engine/base/Array.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/tables/ChestData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/shop/chests/ChestBadge.h"
#include "game/shop/chests/ChestDraw.h"
#include "game/shop/chests/ChestResultPresenter.h"
#include "game/shop/chests/VZChestOneTimePresenter.h"
#include "game/shop/chests/VZChestOneTimeView.h"
#include "game/shop/chests/VZChestTenTimePresenter.h"
#include "game/shop/chests/VZChestTenTimeView.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <cstdio>
#include <string>

namespace {

const engine::Color3B kGold(238, 193, 33);
const engine::Color3B kPrice(233, 150, 20);
const float kPriceIconScale = 0.4f;
const int kButtonZ = 5;

// The language key of the card title, counted from 1: index 0 gives "1星战备宝箱". The tab plays no
// part, so the coin and the diamond chest of one index share a title.
std::string titleKey(int index)
{
    char key[64];
    std::snprintf(key, sizeof key, "%d星战备宝箱", index + 1);
    return key;
}

// The presenter of the result screen a wrapper carries; nothing for any other screen.
ChestResultPresenter* resultPresenter(UIObject* ui)
{
    // Both presenters are returned as ChestResultPresenter, so buy can hand over the chest without
    // knowing which of the two screens opened.
    if (auto* one = screenOf<VZChestOneTimeView>(ui)) {
        return one->getPresenter();
    }
    if (auto* ten = screenOf<VZChestTenTimeView>(ui)) {
        return ten->getPresenter();
    }
    return nullptr;
}

} // namespace

NewChestViewItem* NewChestViewItem::create()
{
    return engine::createWithInit<NewChestViewItem>();
}

NewChestViewItem::NewChestViewItem()
{
    VZLeakUtils::share()->addClass("NewChestViewItem");
}

NewChestViewItem::~NewChestViewItem()
{
    VZLeakUtils::share()->removeClass("NewChestViewItem");
}

bool NewChestViewItem::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Children are placed relative to the card's centre, so x runs from -140 to 140 and y from
    // -205 to 205.
    setContentSize(engine::Size(280, 410));
    addChild(createSpriteByFileName("chest/UI_chest_BG01.png"));
    // Anchored at its right end, so a longer title grows leftwards from x 122 towards the star
    // count.
    m_title = addLabel(22, engine::Point(1, 0.5f), engine::Point(122, 172));
    engine::Sprite* starIcon = createSpriteByFileName("hero/UI_hero_PIC01.png");
    starIcon->setAnchorPoint(engine::Point(0, 0.5f));
    starIcon->setPosition(-120, 170);
    starIcon->setScale(1.4f);
    addChild(starIcon);
    addLabel(26, engine::Point(0, 0.5f), engine::Point(-75, 170))->setString("x");
    m_star = addLabel(34, engine::Point(0, 0.5f), engine::Point(-60, 170));
    m_picture = addSprite("chest/box1.png", engine::Point(10, 60), 1);
    m_btnOne = addBuyButton("common/ui_common_BTN01.png", "common/ui_common_BTN02.png", 97, -65, "单抽");
    m_btnOne->addTargetWithActionForControlEvents(this, cccontrol_selector(NewChestViewItem::onBuyOne),
                                                  engine::ControlEventTouchUpInside);
    m_btnTen = addBuyButton("common/ui_common_BTN17.png", "common/ui_common_BTN18.png", 120, 65, "十连抽");
    m_btnTen->addTargetWithActionForControlEvents(this, cccontrol_selector(NewChestViewItem::onBuyTen),
                                                  engine::ControlEventTouchUpInside);
    m_iconOne = addSprite("common/ui_common_PIC02.png", engine::Point(-95, -120), kPriceIconScale);
    m_iconTen = addSprite("common/ui_common_PIC02.png", engine::Point(28, -120), kPriceIconScale);
    m_priceOne = addLabel(22, engine::Point(0, 0.5f), engine::Point(-82, -120));
    m_priceOne->setColor(kPrice);
    m_priceTen = addLabel(22, engine::Point(0, 0.5f), engine::Point(40, -120));
    m_priceTen->setColor(kPrice);
    m_des = engine::LabelTTF::create(VZLanguage::share()->getString("宝箱描述"), "Arial", 18,
                                     engine::Size(byContentScale(230), byContentScale(100)), engine::TextHAlign::Left);
    // Anchored at its top left corner, so the text box hangs down from y 0 towards the price row
    // at y -120.
    m_des->setAnchorPoint(engine::Point(0, 1));
    m_des->setPosition(-110, 0);
    m_des->setColor(engine::Color3B(86, 193, 203));
    addChild(m_des);
    m_badge = ChestBadge::create();
    m_badge->setPosition(0, 130);
    m_badge->setVisible(false);
    addChild(m_badge);
    return true;
}

engine::LabelTTF* NewChestViewItem::addLabel(float size, const engine::Point& anchor, const engine::Point& position)
{
    engine::LabelTTF* label = engine::LabelTTF::create("", "Arial", size);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setColor(kGold);
    addChild(label);
    return label;
}

engine::ControlButton* NewChestViewItem::addBuyButton(const char* normal, const char* pressed, float width, float x,
                                                      const char* caption)
{
    const engine::Point position(x, -165);
    engine::ControlButton* button = engine::ControlButton::create();
    button->setBackgroundImageForState(normal, engine::ControlStateNormal);
    button->setBackgroundImageForState(pressed, engine::ControlStateHighlighted);
    button->setPreferredSize(engine::Size(width, 56));
    button->setPosition(position);
    // The button and its caption are siblings at the same z, above the children added without one.
    // The caption is added second so that it draws over the button.
    addChild(button, kButtonZ);
    engine::LabelTTF* label = engine::LabelTTF::create(VZLanguage::share()->getString(caption), "Arial", 24);
    label->setColor(engine::Color3B(255, 251, 107));
    label->setPosition(position);
    addChild(label, kButtonZ);
    return button;
}

engine::Sprite* NewChestViewItem::addSprite(const std::string& file, const engine::Point& position, float scale)
{
    engine::Sprite* sprite = createSpriteByFileName(file);
    sprite->setPosition(position);
    sprite->setScale(scale);
    addChild(sprite);
    return sprite;
}


void NewChestViewItem::updataInfo(int type, int index)
{
    engine::Array* chests = DataCacheManager::shareManager()->getArrayChestData();
    // Rows alternate between the tabs: index 3 gives row 6 for coins and row 7 for diamonds. A
    // negative index would wrap to a huge unsigned row, so it is tested by itself below.
    const unsigned int row = static_cast<unsigned int>(2 * index + (type == kDiamondTab ? 1 : 0));
    if (index < 0 || !chests || row >= chests->count()) {
        Log::sharedLog()->logInfo(3, "NewChestViewItem: no chest row %u for tab %d", row, type);
        return;
    }
    // The row is held without a retain, so the table has to keep it alive for as long as the card
    // can be tapped.
    m_chest = static_cast<ChestData*>(chests->objectAtIndex(row));
    VZLanguage* language = VZLanguage::share();
    m_des->setString(language->getString(m_chest->getDes()));
    m_priceOne->setString(std::to_string(m_chest->getOnePrice()));
    m_priceTen->setString(std::to_string(m_chest->getTenPrice()));
    // The member has to take the sprite that replaceSprite returns, or the next fill would try to
    // replace one that is already gone.
    m_picture = replaceSprite(m_picture, createSpriteByFileName("chest/" + m_chest->getIcon()));
    m_title->setString(language->getString(titleKey(index)));
    m_star->setString(std::to_string(index + 1));
    const char* icon = type == kDiamondTab ? "common/ui_common_PIC01.png" : "common/ui_common_PIC02.png";
    m_iconOne = replaceSprite(m_iconOne, createSpriteByFileName(icon));
    m_iconTen = replaceSprite(m_iconTen, createSpriteByFileName(icon));
    // Set on each fill, in both directions, so a card that showed a diamond chest loses the badge
    // when it is filled with a coin chest.
    m_badge->setVisible(type == kDiamondTab);
}

void NewChestViewItem::onBuyOne(engine::Ref*, engine::ControlEvent)
{
    buy(1);
}

void NewChestViewItem::onBuyTen(engine::Ref*, engine::ControlEvent)
{
    buy(ChestDraw::kTenDraws);
}

void NewChestViewItem::buy(int draws)
{
    // Any count other than kTenDraws gets the one-draw exclusions and the one-draw screen.
    const bool ten = draws == ChestDraw::kTenDraws;
    const ChestDraw::Exclusions& excluded = ten ? ChestDraw::tenDrawExclusions() : ChestDraw::oneDrawExclusions();
    // The null test comes first because canBuy is handed the chest.
    if (!m_chest || !ChestDraw::canBuy(m_chest, draws, kUiId, excluded)) {
        return;
    }
    const int resultId = ten ? VZChestTenTimeView::kUiId : VZChestOneTimeView::kUiId;
    // The screen opens before anything is paid, so a screen that fails to open costs the player
    // nothing.
    UIObject* ui = UIManager::shareManager()->showUIById(resultId, nullptr);
    ChestResultPresenter* result = resultPresenter(ui);
    if (!result) {
        Log::sharedLog()->logInfo(3, "NewChestViewItem: the result screen %d did not open, nothing paid", resultId);
    }
    // Without a presenter the condition is settled by its first half: payAndGrant is not called
    // and the lambda cannot run on a null result. A payAndGrant that returns false leads to the
    // same branch, which closes the screen opened above if there is one.
    if (!result || !ChestDraw::payAndGrant(m_chest, draws, kUiId, [&] { return result->initWith(m_chest); })) {
        if (ui) {
            UIManager::shareManager()->removeUIByID(resultId);
        }
    }
}
