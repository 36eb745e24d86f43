#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/UIItemDelegate.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

namespace engine {
namespace ui {
class ScrollView;
}
}

class HeroCombatUp;
class PlayerData;

// The hero panel of the hero screen: a strip of the owned heroes and, for the selected one, its
// level, experience, portrait, stars, combat power and fight values. It adopts the frame's "bg"
// widget and decides which hero is current (DataManager's index, "EVENT_ROLE_CHANGE").
class HeroInfoView : public WidgetLayer, public UIItemDelegate {
public:
    static HeroInfoView* create(HeroCombatUp* popup, engine::ui::Widget* widget);

    HeroInfoView();
    bool init(HeroCombatUp* popup, engine::ui::Widget* widget);
    void onEnter() override;
    void onExit() override;

    engine::ui::Widget* createItem(int index, engine::Ref* object) override;
    engine::ui::Widget* createWidgetItem();
    void updateItem(engine::ui::Widget* widget, engine::Ref* object);
    // The strip item of the hero with that catalogue id, or nothing.
    engine::ui::Widget* getItemView(const std::string& id);
    void selectHero(engine::ui::Widget* widget);
    bool selectHero(const std::string& id);
    void updateHeroInfo(PlayerData* player);
    void updateStars(engine::ui::Widget* widget, const std::string& prefix, int last, int count, const std::string& child);

    void onSelectHeroEvent(engine::Ref* sender, engine::ui::TouchEventType type);
    void onUpstarEvent(engine::Ref* sender, engine::ui::TouchEventType type);
    void onEquipChange(engine::Ref* object);
    void onEquipUpgrade(engine::Ref* object);
    void onCombatChange(engine::Ref* object);

    const std::string& getSelectedId() const { return m_selectedId; }

    static constexpr const char* kSelectedKey = "HERO_INFO_SEL_ID";
    static constexpr const char* kScrollKey = "HERO_INFO_SCL_POS_KEY";

private:
    void refreshSelected(const char* traceName);

    engine::Array* m_players = nullptr;
    engine::ui::ScrollView* m_strip = nullptr;
    std::string m_selectedId;
    engine::ui::Widget* m_btnUpStar = nullptr;
    engine::ui::Widget* m_btnTip = nullptr;
    engine::ui::Widget* m_imgMax = nullptr;
    engine::ui::Widget* m_maxTip = nullptr;
    HeroCombatUp* m_popup = nullptr;
};
