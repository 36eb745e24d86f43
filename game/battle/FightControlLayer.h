#pragma once

#include "engine/ext/Control.h"
#include "engine/widgets/Widget.h"
#include "engine/scene/Layer.h"

#include <array>

namespace engine {
class LabelAtlas;
class LabelBMFont;
class LabelTTF;
class Sprite;
namespace ui {
class LoadingBar;
}
} // namespace engine

class VZControlButton;
class VZProgressBar;
class VZRole;
class VZSkillControlButton;

// The battle HUD (UI 0): the direction, attack, jump and skill buttons that send the steered
// hero's action codes (to the host instead on a co-op client), the hero switch, the pause button,
// the experience bar, the go arrow between fights; in the towers the floor and run score, in the arena the team icons, team
// life bars, the 3-2-1 countdown and the three-minute timer. Building it counts the battle.
class FightControlLayer : public engine::Layer {
public:
    static FightControlLayer* create();

    FightControlLayer();
    ~FightControlLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    void tick(float dt);
    // One action code on a role; nothing unless it is a hero.
    static void playerAction(VZRole* role, int code);
    // The skill buttons and the jump button of the hero now steered.
    void updateSkillInfo();
    void onUpdateExp(engine::Ref* object);
    // The co-op client's press (an Integer action code) on the host's second hero.
    void receiveBluetooth(engine::Ref* code);
    // The arena's 3-2-1 countdown; nothing in other battles.
    void startCountDown();
    // The team icons for the member of an order (1 to 3) now fighting; any other order greys all.
    void updataMeIcon(int order);
    void updataEnemyIcon(int order);
    // A tower score drop.
    void updateGameFightScore(int value);
    void updateKillMonsterNum() { ++m_killNum; }
    void updateKillBossMonsterNum() { ++m_killBossNum; }
    void updateMonsterWaveNumTip() {}
    // The arena timer's step.
    void updataCountDown(float dt);
    // Minutes, seconds and hundredths of a time in hundredths of a second.
    static std::string conver_msec_to_string(int hundredths);

    void onLeftDown(engine::Ref* sender, engine::ControlEvent event);
    void onLeftUp(engine::Ref* sender, engine::ControlEvent event);
    void onRightDown(engine::Ref* sender, engine::ControlEvent event);
    void onRightUp(engine::Ref* sender, engine::ControlEvent event);
    void onAttackDown(engine::Ref* sender, engine::ControlEvent event);
    void onAttackUp(engine::Ref* sender, engine::ControlEvent event);
    void onJump(engine::Ref* sender, engine::ControlEvent event);
    void onSkillCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void onSwitchHero(engine::Ref* sender, engine::ControlEvent event);
    void onPauseCallBack(engine::Ref* sender, engine::ControlEvent event);
    void listenToBackground(engine::Ref* object);
    void guideStepNotification(engine::Ref* object);

    VZControlButton* getBtnPause() const { return m_btnPause; }
    VZControlButton* getBtnSwitch() const { return m_btnSwitch; }
    VZControlButton* getBtnLeft() const { return m_btnLeft; }
    VZControlButton* getBtnRight() const { return m_btnRight; }
    VZControlButton* getBtnJump() const { return m_btnJump; }
    VZControlButton* getBtnAttack() const { return m_btnAttack; }
    VZSkillControlButton* getSkillButton(int index) const { return m_skills[index]; }
    // The arrow that points onwards between fights; none without the "gogogo" role.
    VZRole* getGoArrow() const { return m_goArrow; }
    VZProgressBar* getExpBar() const { return m_expBar; }
    engine::Sprite* getExpBackground() const { return m_expBackground; }
    engine::LabelAtlas* getFloorLabel() const { return m_floorLabel; }
    engine::LabelAtlas* getScoreLabel() const { return m_scoreLabel; }
    engine::LabelTTF* getTimeLabel() const { return m_timeLabel; }
    engine::LabelBMFont* getCountDownLabel() const { return m_countDownLabel; }
    engine::Node* getMeIcon(int order) const { return m_meIcons[order - 1]; }
    engine::Node* getEnemyIcon(int order) const { return m_enemyIcons[order - 1]; }
    int getKillNum() const { return m_killNum; }
    int getKillBossNum() const { return m_killBossNum; }

    // The run's score in the towers.
    int m_FightScore = 0;
    // Hundredths of a second left on the arena timer.
    float m_RestTime = 18000;
    // The arena timer stands still.
    bool m_CountDownStop = true;
    // The end mode's wave counter; nothing counts the waves.
    int m_WaveNum = 0;
    // The arena's team life bars, 0 to 100.
    engine::ui::LoadingBar* m_MeHpBar = nullptr;
    engine::ui::LoadingBar* m_EnemyHpBar = nullptr;

private:
    void addSwitchAndPause();
    void addMoveButtons();
    void addSkillButtons();
    void initGoGoGo();
    void initExpBar();
    void initTowerBar(int mode);
    void initArena();
    engine::Node* addHpBar(const engine::Point& at, const char* fill, bool mirrored, engine::ui::LoadingBar*& bar);
    void addTimer();
    void updataFnt321CD();
    void send(int code);
    static void arrangeIcons(const std::array<engine::Node*, 3>& icons, int order, bool mine);

    VZControlButton* m_btnPause = nullptr;
    VZControlButton* m_btnSwitch = nullptr;
    VZControlButton* m_btnLeft = nullptr;
    VZControlButton* m_btnRight = nullptr;
    VZControlButton* m_btnJump = nullptr;
    VZControlButton* m_btnAttack = nullptr;
    std::array<VZSkillControlButton*, 4> m_skills{};
    VZRole* m_goArrow = nullptr;
    VZProgressBar* m_expBar = nullptr;
    engine::Sprite* m_expBackground = nullptr;
    engine::LabelAtlas* m_floorLabel = nullptr;
    engine::LabelAtlas* m_scoreLabel = nullptr;
    std::array<engine::Node*, 3> m_meIcons{};
    std::array<engine::Node*, 3> m_enemyIcons{};
    engine::LabelTTF* m_timeLabel = nullptr;
    engine::LabelBMFont* m_countDownLabel = nullptr;
    int m_countDown = 3;
    long long m_countDownStart = 0;
    int m_killNum = 0;
    int m_killBossNum = 0;
};
