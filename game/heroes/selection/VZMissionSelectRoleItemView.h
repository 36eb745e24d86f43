#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
namespace ui {
class LoadingBar;
}
}

class VZMissionSelectRoleItemPresenter;
class VZPageControl;

// One hero of the hero selection's list (160 x 230, its origin at the centre): name, level,
// stars, the hero's button, the selection or dead mark, the lock with the price or the buy hint,
// and the run's life bar in the towers.
class VZMissionSelectRoleItemView : public engine::Layer {
public:
    static VZMissionSelectRoleItemView* create();

    VZMissionSelectRoleItemView();
    ~VZMissionSelectRoleItemView() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;

    VZMissionSelectRoleItemPresenter* getPresenter() const { return m_presenter; }
    engine::LabelTTF* getLabName() const { return m_labName; }
    VZPageControl* getPageControlStars() const { return m_pageControlStars; }
    engine::ControlButton* getBtnRole() const { return m_btnRole; }
    engine::Sprite* getSprSelected() const { return m_sprSelected; }
    engine::Sprite* getSprUnLockBG() const { return m_sprUnLockBG; }
    engine::Sprite* getSprDiamondIcon() const { return m_sprDiamondIcon; }
    engine::LabelTTF* getLabDiamond() const { return m_labDiamond; }
    engine::LabelTTF* getLabUnLock() const { return m_labUnLock; }
    engine::LabelTTF* getLblLv() const { return m_lblLv; }
    engine::LabelTTF* getLblBuyTip() const { return m_lblBuyTip; }
    engine::Sprite* getProgressBg() const { return m_progressBg; }
    engine::ui::LoadingBar* getProgressTimer() const { return m_progressTimer; }

private:
    void addTexts();
    void addPictures();

    VZMissionSelectRoleItemPresenter* m_presenter = nullptr;
    engine::LabelTTF* m_labName = nullptr;
    VZPageControl* m_pageControlStars = nullptr;
    engine::ControlButton* m_btnRole = nullptr;
    engine::Sprite* m_sprSelected = nullptr;
    engine::Sprite* m_sprUnLockBG = nullptr;
    engine::Sprite* m_sprDiamondIcon = nullptr;
    engine::LabelTTF* m_labDiamond = nullptr;
    engine::LabelTTF* m_labUnLock = nullptr;
    engine::LabelTTF* m_lblLv = nullptr;
    engine::LabelTTF* m_lblBuyTip = nullptr;
    engine::Sprite* m_progressBg = nullptr;
    engine::ui::LoadingBar* m_progressTimer = nullptr;
};
