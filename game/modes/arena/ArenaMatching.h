#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>
#include <vector>

namespace engine {
class LabelBMFont;
}

// Where an arena match is prepared and found (UI 312, layout "qvn_arena_matching.json"): the
// player's three slots, turns, arena coins, time left and ranks, the hero pick per slot, and the
// search for an opponent up to the 3-2-1 count-down that starts the battle. Game-wide touch input
// is off from the search's start until the battle starts or the search fails.
class ArenaMatching : public WidgetLayer {
public:
    static const int kUiId = 312;
    static const int kSearchTag = 102456789;
    static const int kCountDownTag = 156789;
    static const int kHeroImageTag = 10001;

    static ArenaMatching* create();

    ArenaMatching();
    ~ArenaMatching() override;
    bool init() override;
    void onExit() override;

    void updataUI();
    void updataArenaCoin(engine::Ref* object);
    void updataArenaTurn(engine::Ref* object);
    // object: a slot index 0..2 as text (that slot on, up to the first with a hero), else all.
    void updataMeHeroState(engine::Ref* object);
    // object: the enemy state text ("未开始匹配", "匹配中", "匹配到", "匹配出错").
    void updataEnemyState(engine::Ref* object);
    void updataEnemyState(const std::string& state);
    void startCountDown();
    void tick(float dt);

    int getRefreshCursor() const { return m_cursor; }
    engine::LabelBMFont* getCountDownLabel() const { return m_countDown; }

    void onSlot(engine::Ref* sender, engine::ui::TouchEventType type);
    void onMatching(engine::Ref* sender, engine::ui::TouchEventType type);
    void onShop(engine::Ref* sender, engine::ui::TouchEventType type);
    void onRank(engine::Ref* sender, engine::ui::TouchEventType type);
    void onAddTurn(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);

private:
    void placeTitles();
    void showRanks();
    void setHeroImage(const std::string& frameName, const std::string& heroId);
    // Redraws one own slot; true when it shows a hero.
    bool drawMeSlot(int index);
    void searchStep();
    void countDownStep();
    // The battle starts once, by the count-down or the animation, whichever ends first.
    void startBattle();
    void stopCountDown();
    void chooseHero(int slot);
    void onUiShown(engine::Ref* object, bool shown);

    int m_counter = 0;
    engine::LabelBMFont* m_countDown = nullptr;
    int m_cursor = 0;
    int m_frames = 0;
    bool m_battleStarted = false;
    std::vector<std::string> m_armatures;
};
