/*
 * Fills the two halves of a backpack slot: an icon sprite and an overlay with count, upgrade badge
 * and stars. Each is built once in init() and refilled through showRow(), where a null row means
 * an empty slot. The overlay positions its parts around its own centre from the cell size measured
 * in init().
 */
#include "game/heroes/screens/HeroPackCells.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "game/common/NodeUtils.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/data/hub/EquipData.h"
#include "game/data/tables/ItemData.h"

#include <algorithm>

HeroPackItem* HeroPackItem::create()
{
    return engine::createWithInit<HeroPackItem>();
}

bool HeroPackItem::init()
{
    if (!engine::Sprite::init()) {
        return false;
    }
    addChild(createSpriteByFileName("hero/UI_hero_BG07.png"));
    m_spriteItem = createSpriteByFileName("item_line.png");
    addChild(m_spriteItem);
    return true;
}

void HeroPackItem::showRow(BackPackItemData* row)
{
    m_spriteItem->setVisible(row != nullptr);
    ItemData* item = row ? DataCacheManager::shareManager()->getItemDataByID(row->getItemID()) : nullptr;
    engine::SpriteFrame* frame =
        item ? engine::SpriteFrameCache::getInstance()->spriteFrameByName(item->getIcon()) : nullptr;
    if (frame) {
        m_spriteItem->setDisplayFrame(frame);
    }
}

HeroPackItemNumLayer* HeroPackItemNumLayer::create()
{
    return engine::createWithInit<HeroPackItemNumLayer>();
}

bool HeroPackItemNumLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // This sprite is only measured, never added; without it the cell counts as 80 by 80.
    engine::Sprite* measure = createSpriteByFileName("item_black_cell.png");
    m_cell = measure ? measure->getContentSize() : engine::Size(80, 80);
    m_labNum = engine::LabelTTF::create("1", "Arial", 20);
    // Anchored at its top right corner, 5 units inside the cell, so longer counts grow to the
    // left.
    m_labNum->setAnchorPoint(engine::Point(1, 1));
    m_labNum->setPosition(m_cell.width / 2 - 5, m_cell.height / 2 - 5);
    m_labNum->enableStroke(engine::Color3B(0, 0, 0), 1);
    addChild(m_labNum);
    m_badge = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 30, 20);
    m_badge->ignoreAnchorPointForPosition(false);
    m_badge->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_badge->setRotation(-30);
    m_labUpgrace = engine::LabelTTF::create("1", "Arial", 20);
    m_labUpgrace->setColor(engine::Color3B(255, 0, 0));
    m_badge->addChild(m_labUpgrace);
    addChild(m_badge);
    return true;
}

void HeroPackItemNumLayer::showRow(BackPackItemData* row)
{
    setVisible(row != nullptr);
    if (!row) {
        return;
    }
    m_labNum->setString(std::to_string(row->getItemNum()));
    setUpgraceLV(row->getLV());
    // A temporary EquipData resolves the item id to its base data; an id without base data gets no
    // stars.
    EquipData* equip = EquipData::create();
    equip->initWithID(row->getItemID());
    setEquipStar(equip->getEquipBaseData() ? equip->getEquipBaseData()->getStar() : 0);
}

void HeroPackItemNumLayer::setUpgraceLV(int level)
{
    m_labUpgrace->setString("+" + std::to_string(level));
    const engine::Size label = m_labUpgrace->getContentSize();
    // The badge follows its text while its right edge, before rotation, stays 22 units inside the
    // cell. A 30 wide label in an 80 wide cell gives a 40 wide badge centred at x = -40 - 20 + 22
    // = -38.
    const engine::Size badge(label.width + 10, 20);
    m_badge->setContentSize(badge);
    m_labUpgrace->setPosition(badge.width / 2, badge.height / 2);
    m_badge->setPosition(-m_cell.width / 2 - badge.width / 2 + 22, m_cell.height / 2 - badge.height / 2 - 20);
    m_badge->setVisible(level > 0);
}

void HeroPackItemNumLayer::setEquipStar(int star)
{
    // The stars share one tag and getChildByTag() returns a single node, so the loop runs until
    // none is left.
    while (engine::Node* old = getChildByTag(kStarTag)) {
        old->removeFromParent();
    }
    for (int k = 0; k < std::min(star, 5); ++k) {
        engine::Sprite* icon = createSpriteByFileName("icon_yellowstar.png");
        // Five stars stand at x = -30, -17.5, -5, 7.5 and 20; zero or less adds none.
        icon->setPosition(12.5f * k - 30, -30);
        addChild(icon, 10, kStarTag);
    }
}

int HeroPackItemNumLayer::getStarCount() const
{
    int count = 0;
    for (engine::Node* child : getChildren()) {
        count += child->getTag() == kStarTag ? 1 : 0;
    }
    return count;
}
