#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/tabs/TabLayer.h"
#include "game/ui/widgets/UIItemDelegate.h"

namespace engine {
namespace ui {
class ScrollView;
}
}

class PlayerData;
class VZAttackHurtData;

// The skills tab of the hero screen: the current hero's skills Q, W, E and R with their level,
// damage and the coin price of the next level, raised one level at a time up to the hero's level.
class HeroSkill : public TabLayer, public UIItemDelegate {
public:
    static HeroSkill* create();

    HeroSkill();
    ~HeroSkill() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void refreshData(engine::Ref* data) override;
    engine::ui::Widget* createItem(int index, engine::Ref* object) override;

    void updataAllData(engine::Ref* object);
    engine::ui::Widget* createWidgetItem();
    void attachDataToItem(engine::ui::Widget* cell, int index);
    void updataSelectItemData();
    void onBtnstrengthenEvent(engine::Ref* sender, engine::ui::TouchEventType type);

    // int(BasePrice + level x AddPrice x 0.5) coins.
    static int upgradePrice(VZAttackHurtData* skill, int level);

    engine::Array* getSkillRows() const { return m_rows; }
    engine::ui::ScrollView* getList() const { return m_list; }

private:
    PlayerData* m_player = nullptr;
    engine::Array* m_rows = nullptr;
    engine::ui::ScrollView* m_list = nullptr;
    int m_selectedIndex = 0;
};
