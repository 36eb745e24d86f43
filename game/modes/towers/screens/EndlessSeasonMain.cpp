/*
 * Adapts the general tower main screen to the season mode. It adds three attribute numbers to each
 * hero slot and treats floors whose highest mission type is the big boss differently: they get
 * their own floor widget and, shortly after the move to them, a boss animation with sound. The
 * overrides for hero slots and floor moves call the base class first and then add their part.
 * m_floorList, filled outside this class, decides which floors count as boss floors.
 */
#include "game/modes/towers/screens/EndlessSeasonMain.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"
#include "game/data/hub/VZMonsterData.h"
#include "game/data/hub/VZRoleAttribute.h"
#include "game/modes/towers/screens/EndlessBigBossFloorUI.h"
#include "game/modes/towers/records/EndlessHeroLocalData.h"
#include "game/modes/towers/records/NewEndlessData.h"
#include "game/ui/animation/ArmatureDataExt.h"
#include "game/ui/animation/RemoveSelf.h"
#include "game/ui/widgets/WidgetChildSetters.h"
#include "game/ui/widgets/WidgetUtils.h"

namespace {

// Puts the boss above the screen's other widgets.
const int kBossZ = 100000;
const float kBossDelay = 0.5f;
// The order matters: attachHero() uses the attribute type 0, 1 or 2 as the index here.
const char* const kNumberNames[] = {"txt_atk_num", "txt_def_num", "txt_blood_num"};

// Prefers the shared cache entry. On a miss, or without a cache, it builds a temporary record and
// does not add it to the cache.
VZMonsterData* monsterOf(const std::string& heroId)
{
    engine::Dictionary* cache = DataCacheManager::shareManager()->getDicMonsterDataCache();
    if (auto* cached = cache ? dynamic_cast<VZMonsterData*>(cache->objectForKey(heroId)) : nullptr) {
        return cached;
    }
    VZMonsterData* monster = VZMonsterData::create();
    monster->initWith(heroId);
    return monster;
}

// A hero the player has no role data for counts as level 1.
int heroLevel(const std::string& heroId)
{
    RoleData* role = DataManager::shareDataManager()->getUserData()->getRoleDataByID(heroId);
    return role ? role->getLV() : 1;
}

} // namespace

EndlessSeasonMain* EndlessSeasonMain::create()
{
    return engine::createWithInit<EndlessSeasonMain>();
}

// The boss data object lives as long as the screen, but nothing is loaded until showBoss().
EndlessSeasonMain::EndlessSeasonMain()
    : EndlessTowerMain("EndlessSeasonMain", kSeasonMode, "season_main.json")
    , m_bossData(new ArmatureDataExt("season_boss.ExportJson", "season_boss", "season_boss0.png"))
{
}

EndlessSeasonMain::~EndlessSeasonMain()
{
    m_bossData->unload();
    delete m_bossData;
}

void EndlessSeasonMain::attachHero(engine::ui::Widget* slot, const EndlessHeroLocalData& hero)
{
    EndlessTowerMain::attachHero(slot, hero);
    VZMonsterData* monster = monsterOf(hero.heroId);
    // Worked out for this hero's level in season mode. A value of 35 is shown as "+35".
    VZRoleAttribute attributes;
    attributes.initHero(monster->getID(), monster->getAttribute(), heroLevel(hero.heroId), kSeasonMode);
    engine::Dictionary* numbers = engine::Dictionary::create();
    for (int type = 0; type < 3; ++type) {
        const std::string text = "+" + std::to_string(attributes.getEquipAttrValueByType(type));
        numbers->setObject(engine::String::create(text), kNumberNames[type]);
    }
    WidgetUtils::attachChildData(slot, numbers);
}

void EndlessSeasonMain::attachEmptyHero(engine::ui::Widget* slot)
{
    EndlessTowerMain::attachEmptyHero(slot);
    // Resets the numbers a hero may have left in this slot.
    for (const char* name : kNumberNames) {
        setWidgetChildText(slot, name, "0", false);
    }
}

void EndlessSeasonMain::moveFloorAction(int floorId)
{
    EndlessTowerMain::moveFloorAction(floorId);
    if (m_floorList->getMissionMaxType(floorId) == kEndlessMissionBigBoss) {
        // The wait is an action of this node, which ties the callback capturing this to the
        // screen.
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kBossDelay), engine::CallFunc::create([this] { showBoss(); })}));
    }
}

EndlessFloorUI* EndlessSeasonMain::createMissionFloor(int mode, int index, int floorId)
{
    // The same test as in moveFloorAction(), so the boss animation and the boss floor widget go
    // together.
    if (m_floorList->getMissionMaxType(floorId) == kEndlessMissionBigBoss) {
        return EndlessBigBossFloorUI::create(mode);
    }
    return EndlessTowerMain::createMissionFloor(mode, index, floorId);
}

void EndlessSeasonMain::showBoss()
{
    engine::Armature* boss = m_bossData->load();
    if (!boss) {
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Slightly left of and above the middle: a 960 by 640 window gives (390, 420).
    boss->setPosition(engine::Point(window.width * 0.5f - 90, window.height * 0.5f + 100));
    m_rootWidget->addChild(boss, kBossZ);
    boss->getAnimation()->setMovementEventCallFunc(
        [](engine::Armature* armature, engine::MovementEventType type, const std::string&) {
            // The boss takes itself off the screen when its one run ends. Removal goes through an
            // action, so the armature is not removed directly inside its own animation callback.
            if (type == engine::COMPLETE) {
                armature->runAction(RemoveSelf::create());
            }
        });
    boss->getAnimation()->playWithIndex(0);
    engine::SimpleAudioEngine::getInstance()->playEffect("seasonBoss.mp3", false);
}
