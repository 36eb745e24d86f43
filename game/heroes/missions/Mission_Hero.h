#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/tabs/TabLayer.h"

#include <string>

namespace engine {
class Node;
namespace ui {
class ImageView;
class Label;
}
}

class HeroCopyData;
class UpStarData;

// The daily hero dungeon tab of the mission screen: today's two heroes, their two star-up
// materials, the fights left today and the time to the next local day. Fighting plays the hero
// mission "20001" alone with the picked hero; a hero the player does not own leads to recruiting.
class Mission_Hero : public TabLayer {
public:
    static const char* const kMissionId;
    // The reached story mission from which the dungeon opens.
    static constexpr int kUnlockMission = 4016;

    static Mission_Hero* create(engine::Node* placeholder);

    Mission_Hero();
    ~Mission_Hero() override;
    virtual bool init(engine::Node* placeholder);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    bool checkUnselectTab(engine::ui::Button* button) override;
    bool checkSelectTab(engine::ui::Button* button) override;
    void onSelectTab(engine::ui::Button* button, int index) override;
    void onUnselectTab(engine::ui::Button* button, int index) override;

    void PushData();
    void initTwoHeroById(const std::string& heroA, const std::string& heroB);
    UpStarData* getUpStarDataById(const std::string& heroId);
    void upDateItemByIndex(int index);
    void showSelect(int index);

    void onClickHero(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickStartMission(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickRule(engine::Ref* sender, engine::ui::TouchEventType type);
    bool bStartMission();
    void StartMission();
    void ShowAlert();
    void onSure(engine::Ref* object);

    HeroCopyData* getHeroCopyData() const { return m_copyData; }
    const std::string& getPickedHeroId() const { return m_pickedHeroId; }
    int getPickedIndex() const { return m_pickedIndex; }

private:
    void fillHeroPanel(engine::ui::Widget* panel, const std::string& heroId);
    void showItemIcon(engine::ui::ImageView* image, const std::string& itemId);
    void showRuleView();

    HeroCopyData* m_copyData;
    std::string m_heroIds[2];
    UpStarData* m_upStars[2] = {nullptr, nullptr};
    int m_pickedIndex = 0;
    std::string m_pickedHeroId;
    int m_tries = 0;
    engine::ui::Label* m_txtFightNum = nullptr;
    engine::ui::Label* m_txtTime = nullptr;
    engine::ui::ImageView* m_imgItems[2] = {nullptr, nullptr};
    engine::ui::Widget* m_layHeroes[2] = {nullptr, nullptr};
};
