/*
 * Builds the texts, prices and small sprites for equipment from a page index, an item id or a base
 * record, and keeps no state of its own. The page texts go through isPage, which guards the string
 * tables. The record functions take the base that equipBaseOf finds in the cached table, and
 * asking for attribute lines updates that record to the level given.
 */
#include "game/heroes/screens/HeroEquipText.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/common/NodeUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/tables/EquipBaseData.h"
#include "game/heroes/HeroPanelText.h"

namespace {

const int kPages = 5;

bool isPage(int index)
{
    return index >= 0 && index < kPages;
}

} // namespace

std::string getPageMessage(int index)
{
    // The table is indexed directly, so isPage has to pass first; -1 or 5 yields an empty string.
    static const char* const messages[kPages] = {"一星装备解锁条件", "二星装备解锁条件", "三星装备解锁条件",
                                                 "四星装备解锁条件", "五星装备解锁条件"};
    return isPage(index) ? localised(messages[index]) : std::string();
}

std::string getPageTitle(int index)
{
    static const char* const stars[kPages] = {"一", "二", "三", "四", "五"};
    // Number and suffix are localised separately; an index outside 0 to 4 loses only the number.
    return (isPage(index) ? localised(stars[index]) : std::string()) + localised("星装备背包");
}

void createPageTitle(engine::Node* node, int index)
{
    engine::Sprite* bar = createSpriteByFileName("hero/UI_hero_BG05.png");
    bar->setPosition(165, 443);
    node->addChild(bar);
    // The label takes the bar's size and position, so centring its text centres it on the bar.
    engine::LabelTTF* title = engine::LabelTTF::create(getPageTitle(index), "Arial", 16, bar->getContentSize(),
                                                       engine::TextHAlign::Center, engine::TextVAlign::Center);
    title->setColor(engine::Color3B(135, 135, 135));
    title->setPosition(bar->getPosition());
    node->addChild(title);
}

EquipBaseData* equipBaseOf(int itemId)
{
    engine::Dictionary* bases = DataCacheManager::shareManager()->getDicEquipBaseDataCache();
    return bases ? static_cast<EquipBaseData*>(bases->objectForKey(static_cast<intptr_t>(itemId))) : nullptr;
}

std::string equipAttributeLines(EquipBaseData* base, int level)
{
    // Totals belong to the last level set, so this comes before reading them; base must not be
    // null.
    base->updateAttr(level);
    std::string lines;
    for (int type = 0; type <= 3; ++type) {
        auto* total = static_cast<engine::Integer*>(base->getDicEquipValuesTotal()->objectForKey(static_cast<intptr_t>(type)));
        if (total && total->getValue() != 0) {
            lines += statName(type) + ": " + statValue(type, total->getValue()) + "\n";
        }
    }
    return lines;
}

int equipLevelUpPrice(EquipBaseData* base, int level)
{
    const int basePrice = base->getBasePrice();
    // The fraction is cut off: base price 15, modulus 1.5 and level 2 give 22.5 + 30 = 52.5, so
    // 52.
    return static_cast<int>(static_cast<float>(basePrice) * base->getPriceModulus() +
                            static_cast<float>(level * basePrice));
}

void setEquipStars(engine::Node* node, int count, const engine::Point& first)
{
    // Clearing first lets a reused cell be redrawn without stacking stars, so the node should hold
    // nothing else.
    node->removeAllChildren();
    for (int j = 0; j < count; ++j) {
        engine::Sprite* star = createSpriteByFileName("icon_yellowstar.png");
        star->setPosition(first.x + 10 * j, first.y);
        node->addChild(star);
    }
}
