#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Widget.h"

#include <string>

namespace engine {
class Armature;
namespace ui {
class Label;
class TouchGroup;
}
}

class UpStarData;

// The hero-dungeon entry (UI 217) of the mode selection: the weekday's two heroes of the remote
// setting "HeroCopy" ("a,b;c,d;..." indexed by the server weekday, 0 Sunday), their two star-up
// materials, the attempts left on the server day ("mission", reset by the server-time answer) and
// the time to the server's midnight. Apart from the mission screen's daily dungeon tab, whose day
// runs on the device clock.
class MissionHero : public engine::Layer {
public:
    static constexpr int kUiId = 217;
    static constexpr int kInfoTag = 1024;
    static constexpr int kRuleTag = 1314;
    static const char* const kMissionId;
    static const char* const kAttemptsKey;

    static MissionHero* create();

    MissionHero();
    ~MissionHero() override;
    bool init() override;
    void onExit() override;
    void tick(float dt);

    void PushUi();
    void PushData();
    void initTwoHeroById(const std::string& hero1, const std::string& hero2);
    void upDateItemByIndex(int index);
    UpStarData* getUpStarDataById(const std::string& heroId);
    void HeroEffupAnimation();
    bool bStartMission();
    void StartMission();
    void ShowAlert();
    void onSure(engine::Ref* answer);
    void PushRuleView();
    void CloseRuleView();

    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onRole(engine::Ref* sender, engine::ui::TouchEventType type);
    void ClickItem(engine::Ref* sender, engine::ui::TouchEventType type);

    // The pair "HeroCopy" offers today; the default pair when the setting is absent, too short or
    // names a hero the catalogue does not know.
    static std::pair<std::string, std::string> todaysPair(const std::string& setting, int weekday);

    engine::ui::TouchGroup* getUiLayer() const { return m_uiLayer; }
    void setUiLayer(engine::ui::TouchGroup* layer) { m_uiLayer = layer; }
    engine::ui::Widget* getRoot() const { return m_root; }
    const std::string& getHeroId(int index) const { return index == 1 ? m_hero1Id : m_hero2Id; }
    const std::string& getCurrentHeroId() const { return m_currentHeroId; }
    int getPickedIndex() const { return m_pickedIndex; }
    int getAttempts() const { return m_attempts; }

private:
    engine::Armature* addHeroArmature(const char* placeName);
    void showAttempts();

    engine::ui::TouchGroup* m_uiLayer = nullptr;
    engine::ui::Widget* m_root = nullptr;
    engine::ui::Widget* m_ruleLayout = nullptr;
    engine::Armature* m_hero1Armature = nullptr;
    engine::Armature* m_hero2Armature = nullptr;
    engine::Armature* m_currentArmature = nullptr;
    engine::Armature* m_upEffect = nullptr;
    std::string m_hero1Id;
    std::string m_hero2Id;
    std::string m_currentHeroId;
    UpStarData* m_hero1UpStar = nullptr;
    UpStarData* m_hero2UpStar = nullptr;
    int m_pickedIndex = 1;
    int m_attempts = 0;
    engine::ui::Label* m_attemptsLabel = nullptr;
};
