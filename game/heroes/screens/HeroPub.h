#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/UIItemDelegate.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>
#include <vector>

namespace engine {
namespace ui {
class ImageView;
class ScrollView;
}
}

class RoleData;
class RoleInfoItemData;
class WidgetCreate;

// The recruiting screen (UI 212): the heroes of the "hero_pub" list of "data/hero_info.txt" in a
// grid, the selected hero's portrait, text, stars and state; buying a hero for diamonds after the
// buy-or-try alert (or its gift pack when the diamonds are short), and trying an unowned hero.
class HeroPub : public WidgetLayer, public UIItemDelegate {
public:
    static constexpr int kUiId = 212;
    static constexpr int kGiftPackUi = 210;
    static constexpr int kMarkerTag = 10000;

    static HeroPub* create();

    HeroPub();
    ~HeroPub() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // A text object holding a hero id selects that hero.
    void attachData(engine::Ref* data) override;
    bool checkData(int index, engine::Ref* element) override;
    engine::ui::Widget* createItem(int index, engine::Ref* element) override;

    engine::Array* listScaleX() override;
    engine::Array* listAlignLeft() override;
    engine::Array* listAlignRight() override;
    engine::Array* listAlignTop() override;

    void onClickClose(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickTry(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickBuy(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickHero(engine::Ref* sender, engine::ui::TouchEventType type);
    void onSure(engine::Ref* object);
    void eventBuyGiftSuccessed(engine::Ref* object);

    void selectHero(engine::ui::Widget* cell);
    void selectHero(const std::string& heroId);
    engine::ui::Widget* getItem(const std::string& heroId) const;
    void updateItem(engine::ui::Widget* cell);
    void updateHeroInfo(engine::Ref* object);

    const std::vector<std::string>& getHeroList() const { return m_heroList; }
    RoleData* getSelectedHero() const;
    engine::ui::ScrollView* getScrollView() const { return m_scrollView; }

private:
    RoleInfoItemData* releasedOnHero(engine::ui::TouchEventType type);
    void ShowAlert(RoleInfoItemData* info);
    void onBuyRoleClick();
    void trankEvent(RoleData* role, int price) const;
    void showBuyGroup(bool shown);
    void showOwnedGroup(bool shown);
    void showStars(int count);

    std::vector<std::string> m_heroList;
    engine::ui::ScrollView* m_scrollView = nullptr;
    engine::ui::ImageView* m_marker = nullptr;
};
