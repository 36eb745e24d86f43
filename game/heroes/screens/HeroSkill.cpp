/*
 * Shows the skill rows of one hero in a scroll list and raises a tapped skill by one level for
 * coins. refreshData picks the rows out of the player it receives, createItem makes or reuses a
 * cell for a row, and attachDataToItem fills the cell from the skill kept as its user object. A
 * tap on btn_up checks the coins, then the hero's level, then saves, and after that changes memory
 * and redraws the tapped cell. m_selectedIndex carries that cell from the handler to the redraw.
 * Cells stay unfilled while m_player is null.
 */
#include "game/heroes/screens/HeroSkill.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "game/common/Log.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/SaveTransaction.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/heroes/HeroPanelText.h"
#include "game/ui/text/Toast.h"
#include "game/ui/widgets/WidgetCreate.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdio>

namespace {

const char* const kLetters[] = {"Q", "W", "E", "R"};
const int kSourceUi = 1012;
const int kCoins = 1;

// One label of the cell: its size, its position inside the 350 x 106 cell, and the style string
// and first text handed to createLabel. The name is also the key under which attachDataToItem
// later sets the text, so the two must stay equal.
struct CellPart {
    const char* name;
    float width;
    float height;
    float x;
    float y;
    const char* spec;
    const char* text;
};

// The labels of a skill cell.
const CellPart kLabels[] = {
    {"txt_name", 170, 25, 159, 73, ",18,91,156,187,0,0", ""},
    {"txt_lv", 60, 25, 299, 23, ",20,193,193,193,1,1", "LV.99"},
    {"txt_atk_tip", 60, 22, 104, 41, ",18,198,198,198,0,1", "攻击"},
    {"txt_atk_num", 100, 22, 184, 41, ",18,198,198,198,0,1", ""},
    {"txt_hurt_tip", 60, 22, 104, 18, ",18,198,198,198,0,1", "伤害"},
    {"txt_hurt_num", 100, 22, 184, 18, ",18,198,198,198,0,1", ""},
    {"txt_money", 64, 20, 308, 81, ",16,247,205,102,0,1", ""},
    {"txt_btn_tip", 90, 30, 297, 57, ",22,255,189,112,1,1", "强化"},
    {"txt_max_tip", 90, 30, 299, 63, ",22,18,186,34,1,1", "满级"},
};

std::string format(const char* pattern, int a)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, a);
    return text;
}

// Changes the role in memory and saves nothing; a letter other than Q, W, E or R is ignored.
void setSkillLevel(RoleData* role, char letter, int level)
{
    switch (letter) {
    case 'Q': role->setSkillQ(level); break;
    case 'W': role->setSkillW(level); break;
    case 'E': role->setSkillE(level); break;
    case 'R': role->setSkillR(level); break;
    default: break;
    }
}

// The new level and its coins are saved together or not at all.
bool saveUpgrade(UserData* save, RoleData* role, char letter, int level, int price)
{
    // The level is written first, under the skill's letter as the field name. If that write fails,
    // && skips the coin deduction and the transaction gets false.
    return SaveTransaction::run([&] {
        return role->updateData(std::string(1, letter), std::to_string(level), role->rowCondition()) &&
               save->subVirNumber(kSourceUi, kCoins, price, true);
    });
}

// The fraction is cut off, not rounded, so the difference shown in a cell is taken between two
// whole numbers.
int skillValue(VZAttackHurtData* skill, int level)
{
    return static_cast<int>(skill->getValueBySkillLV(0, level, 1.0f));
}

} // namespace

HeroSkill* HeroSkill::create()
{
    return engine::createWithInit<HeroSkill>();
}

HeroSkill::HeroSkill()
    : TabLayer("HeroSkill")
{
    m_layoutFile = "Hero_Skill.json";
    // The array is kept for the life of the tab and refilled by refreshData; the destructor gives
    // up this reference.
    engine::assignRetained(m_rows, engine::Array::create());
}

HeroSkill::~HeroSkill()
{
    m_rows->release();
}

bool HeroSkill::init()
{
    if (!TabLayer::init()) {
        return false;
    }
    // A layout without this list makes init fail, which is why the other methods use m_list
    // without a null check.
    m_list = dynamic_cast<engine::ui::ScrollView*>(m_rootWidget->seekWidgetByName("scl_skills"));
    return m_list != nullptr;
}

void HeroSkill::onEnter()
{
    TabLayer::onEnter();
    // The callback captures this, so onExit has to remove it under the same event name before the
    // tab can go away.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { updataAllData(object); }, "EVENT_UP_STAR_SUCCESSED", nullptr);
}

void HeroSkill::onExit()
{
    engine::NotificationCenter::getInstance()->removeObserver(this, "EVENT_UP_STAR_SUCCESSED");
    TabLayer::onExit();
}


int HeroSkill::upgradePrice(VZAttackHurtData* skill, int level)
{
    // The fraction is dropped at the end: base price 100, added price 25 and level 3 give 100 +
    // 37.5, so 137 coins. The level is the present one, before the raise.
    return static_cast<int>(skill->getBasePrice() + level * skill->getAddPrice() * 0.5);
}

void HeroSkill::refreshData(engine::Ref* data)
{
    TabLayer::refreshData(data);
    // Data that is null or not a PlayerData leaves no player and no rows, and the loop below then
    // removes the cells tagged 0 to 3.
    m_player = dynamic_cast<PlayerData*>(data);
    m_rows->removeAllObjects();
    if (engine::Dictionary* skills = m_player ? m_player->getDicSkills() : nullptr) {
        for (const char* letter : kLetters) {
            // The keys are "Q1", "W1", "E1" and "R1". A letter without a row is skipped and later
            // ones move up, so a cell's index says nothing certain about its letter; take that
            // from the skill's attack name.
            if (engine::Ref* row = skills->objectForKey(std::string(letter) + "1")) {
                m_rows->addObject(row);
            }
        }
    }
    // Cells beyond the new list would keep showing another hero's skills.
    for (int index = static_cast<int>(m_rows->count()); index < 4; ++index) {
        m_list->getInnerContainer()->removeChildByTag(index);
    }
    // 350 and 106 repeat the cell size set in createWidgetItem; change them together.
    WidgetUtils::attachScrollViewData(m_list, m_rows, {0, 350, 106, 0, 0, 0, 0, 0, 0, 1}, this);
}

void HeroSkill::updataAllData(engine::Ref*)
{
    DataManager* hub = DataManager::shareDataManager();
    // The notification's object is ignored and the player is looked up again by the current role
    // index, so the tab follows the hero selected now.
    updateData(hub->getUserData()->getPlayers()->objectAtIndex(static_cast<unsigned int>(hub->getCurrentRoleIndex())));
}

engine::ui::Widget* HeroSkill::createItem(int index, engine::Ref* object)
{
    // A cell with this tag is already in the container, so it gets the new row and is refilled in
    // place. Null is answered because there is no new widget to add.
    if (auto* held = dynamic_cast<engine::ui::Widget*>(m_list->getInnerContainer()->getChildByTag(index))) {
        held->setUserObject(object);
        attachDataToItem(held, index);
        return nullptr;
    }
    engine::ui::Widget* cell = createWidgetItem();
    WidgetUtils::translateWidget(cell);
    cell->setTag(index);
    // The row must be set before the fill, since attachDataToItem reads the skill from the user
    // object.
    cell->setUserObject(object);
    attachDataToItem(cell, index);
    return cell;
}

engine::ui::Widget* HeroSkill::createWidgetItem()
{
    engine::ui::Layout* cell = engine::ui::Layout::create();
    cell->setName("bg");
    cell->setSize(engine::Size(350, 106));
    cell->setTouchEnabled(false);
    cell->addChild(WidgetCreate::createImageView(engine::Size(347, 101), "img_bg", 0, engine::Point(174, 53),
                                                 "hero/UI_hero_BG03.png"));
    cell->addChild(WidgetCreate::createImageView(engine::Size(60, 60), "img_icon", 0, engine::Point(34, 68), ""));
    cell->addChild(WidgetCreate::createButton(true, "btn_up", 0, engine::Point(297, 64), "common/ui_common_BTN01.png",
                                              "common/ui_common_BTN02.png", ""));
    engine::ui::ImageView* gold = WidgetCreate::createImageView(engine::Size(18, 18), "img_gold", 0,
                                                                engine::Point(267, 80), "common/ui_common_PIC02.png");
    gold->setScale(0.28125f);
    cell->addChild(gold);
    cell->addChild(WidgetCreate::createImageView(engine::Size(73, 42), "img_max", 0, engine::Point(299, 62),
                                                 "hero/UI_hero_BG08.png"));
    for (const CellPart& part : kLabels) {
        // A label that could not be made is left out, and the cell is still built with the rest.
        if (engine::ui::Label* label = WidgetCreate::createLabel(engine::Size(part.width, part.height), part.name, 0,
                                                                 engine::Point(part.x, part.y), part.spec, part.text)) {
            cell->addChild(label);
        }
    }
    return cell;
}

void HeroSkill::attachDataToItem(engine::ui::Widget* cell, int)
{
    auto* skill = dynamic_cast<VZAttackHurtData*>(cell->getUserObject());
    if (!m_player || !skill) {
        return;
    }
    // The level belongs to the hero while the skill row holds the values by level, so both are
    // needed for the numbers below.
    const int level = m_player->skillLevel(skill->getAttackName());
    const int now = skillValue(skill, level);
    const int next = skillValue(skill, level + 1);
    char hurt[64];
    // Damage now, then the gain of the next level in brackets: 120 now and 135 next reads
    // "120(15)".
    std::snprintf(hurt, sizeof hurt, "%d(%d)", now, next - now);
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(skill->getIcon()), "img_icon");
    data->setObject(engine::String::create(localised(skill->getUIName())), "txt_name");
    data->setObject(engine::String::create(format("LV.%d", level)), "txt_lv");
    data->setObject(engine::String::create(format("%d%%", static_cast<int>(skill->getBaseAttr()) * 100)), "txt_atk_num");
    data->setObject(engine::String::create(hurt), "txt_hurt_num");
    // The same function prices the upgrade in the button handler, so the price shown and the price
    // charged agree for a given level.
    data->setObject(engine::String::create(format("%d", upgradePrice(skill, level))), "txt_money");
    data->setObject(engine::String::create(""), "txt_btn_tip");
    WidgetUtils::attachChildData(cell, data);
    WidgetUtils::btnAddTouchEventListener(cell, "btn_up", true, this, toucheventselector(HeroSkill::onBtnstrengthenEvent));
    setChildVisible(cell, "img_max", false);
    setChildVisible(cell, "txt_max_tip", false);
}

void HeroSkill::updataSelectItemData()
{
    // The player is taken anew from the hub, so the redraw shows the hero that
    // onBtnstrengthenEvent has just worked on.
    m_player = DataManager::shareDataManager()->getCurrentPlayer();
    if (auto* cell = dynamic_cast<engine::ui::Widget*>(m_list->getInnerContainer()->getChildByTag(m_selectedIndex))) {
        attachDataToItem(cell, m_selectedIndex);
    }
}

void HeroSkill::onBtnstrengthenEvent(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (type != engine::ui::TOUCH_EVENT_ENDED) {
        return;
    }
    // btn_up is a direct child of the cell, so its parent carries both the skill and the index.
    // Putting the button into an inner group would break this cast and both reads.
    auto* cell = static_cast<engine::ui::Widget*>(static_cast<engine::Node*>(sender)->getParent());
    auto* skill = dynamic_cast<VZAttackHurtData*>(cell->getUserObject());
    // Set before any path that calls updataSelectItemData, which redraws the cell with this tag.
    m_selectedIndex = cell->getTag();
    // Played before the checks, so a refused upgrade sounds too.
    playEffect("upgradeskill.mp3");
    DataManager* hub = DataManager::shareDataManager();
    PlayerData* hero = hub->getCurrentPlayer();
    if (!hero || !skill) {
        updataSelectItemData();
        return;
    }
    const int level = hero->skillLevel(skill->getAttackName());
    const int price = upgradePrice(skill, level);
    // Coins before the level cap, as the screen has always asked.
    if (!hub->isEnoughVirNumber(kSourceUi, kCoins, price, true, 0)) {
        return;
    }
    RoleData* role = hero->getRoleData();
    // A skill may reach the hero's level but not pass it: with a hero at level 10, a skill at 9
    // can rise to 10 and one at 10 is refused.
    if (level >= role->getLV()) {
        Toast::sharedToast()->showSystemRemind(localised("技能等级不能超过人物等级!"));
        return;
    }
    // The first character of the attack name is the skill's letter; it selects both the saved
    // field and the setter used afterwards.
    const char letter = skill->getAttackName()[0];
    UserData* save = hub->getUserData();
    // Memory follows what was saved.
    if (!saveUpgrade(save, role, letter, level + 1, price)) {
        Log::sharedLog()->logInfo(3, "HeroSkill: skill %s of %s not raised, the save refused it",
                                  skill->getAttackName().c_str(), role->getRoleID().c_str());
        Toast::sharedToast()->showSystemRemind(localised("数据保存失败"));
        return;
    }
    setSkillLevel(role, letter, level + 1);
    // Posted after the level has changed in memory, so listeners that read the role see the new
    // one.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_SKILL_UPDATE");
    // Reached after a successful save alone, so refused attempts count neither for the task nor
    // for the achievement.
    save->finishTask(18, "");
    save->dealAchievementsCountData(5, 1);
    updataSelectItemData();
}
