/*
 * Declares a layer that creates its own nodes and exposes them through getters, while the
 * decisions about the selection lie with the presenter. The presenter is given the view and works
 * on it through these getters, so the two point at each other, but only the view holds a retain
 * here. The node pointers are null until init has run.
 */
#pragma once

#include "engine/scene/Layer.h"

#include <array>

namespace engine {
class ControlButton;
class LabelTTF;
class Scale9Sprite;
class Sprite;
}

class VZMissionSelectRolePresenter;
class VZTableView;

// The hero selection (UI 11) built in code: the panel, the list of every hero, the hero limit,
// the three line-up slots and the buttons. The presenter that fits the current mission type (story
// and the other types, endless tower 5, season tower 6, arena 7) is made with the view and drives
// it. Slot getters take the slot number 1 to 3.
class VZMissionSelectRoleView : public engine::Layer {
public:
    static const int kUiId = 11;
    // Sizes the four slot arrays and bounds the loop in addSlots. Raising it also needs more
    // entries in kSlotX and in the list of number pictures there.
    static const int kSlots = 3;

    static VZMissionSelectRoleView* create();

    VZMissionSelectRoleView();
    ~VZMissionSelectRoleView() override;
    // Returns false only when the base layer fails, in which case no presenter or node exists.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Null before init. The view keeps its ownership, so a caller that outlives the view needs a
    // retain of its own.
    VZMissionSelectRolePresenter* getPresenter() const { return m_presenter; }
    engine::Scale9Sprite* getBackGround() const { return m_backGround; }
    engine::Sprite* getSprBg() const { return m_sprBg; }
    VZTableView* getTableViewRoles() const { return m_tableViewRoles; }
    engine::LabelTTF* getLabTitle() const { return m_labTitle; }
    engine::ControlButton* getBtnClose() const { return m_btnClose; }
    engine::LabelTTF* getLabRoleLimit() const { return m_labRoleLimit; }
    engine::LabelTTF* getLabRoleLimitNum() const { return m_labRoleLimitNum; }
    engine::ControlButton* getBtnCancle() const { return m_btnCancle; }
    engine::LabelTTF* getLabCancle() const { return m_labCancle; }
    engine::ControlButton* getBtnSure() const { return m_btnSure; }
    engine::LabelTTF* getLabSure() const { return m_labSure; }
    engine::LabelTTF* getLabPlayTitle() const { return m_labPlayTitle; }
    // Slot 1 reads entry 0 and slot 3 entry 2. Because of at(), a slot of 0 or 4 throws
    // std::out_of_range instead of reading past the array.
    engine::Sprite* getSprSelectedBackIcon(int slot) const { return m_sprSelectedBackIcon.at(slot - 1); }
    engine::Sprite* getSprSelectedIcon(int slot) const { return m_sprSelectedIcon.at(slot - 1); }
    engine::Sprite* getSprRoleBg(int slot) const { return m_sprRoleBg.at(slot - 1); }
    engine::Sprite* getSprSeSelectRoleNum(int slot) const { return m_sprSeSelectRoleNum.at(slot - 1); }

private:
    static VZMissionSelectRolePresenter* presenterFor(int missionType, VZMissionSelectRoleView* view);
    void addPanel();
    void addButtons(int missionType);
    void addSlots();

    // Retained in init and released in the destructor, unlike the node pointers below.
    VZMissionSelectRolePresenter* m_presenter = nullptr;
    engine::Scale9Sprite* m_backGround = nullptr;
    engine::Sprite* m_sprBg = nullptr;
    VZTableView* m_tableViewRoles = nullptr;
    engine::LabelTTF* m_labTitle = nullptr;
    engine::ControlButton* m_btnClose = nullptr;
    engine::LabelTTF* m_labRoleLimit = nullptr;
    engine::LabelTTF* m_labRoleLimitNum = nullptr;
    engine::ControlButton* m_btnCancle = nullptr;
    engine::LabelTTF* m_labCancle = nullptr;
    engine::ControlButton* m_btnSure = nullptr;
    engine::LabelTTF* m_labSure = nullptr;
    engine::LabelTTF* m_labPlayTitle = nullptr;
    // The braces set every entry to null, so a slot read before addSlots gives null and not
    // garbage.
    std::array<engine::Sprite*, kSlots> m_sprSelectedBackIcon{};
    std::array<engine::Sprite*, kSlots> m_sprSelectedIcon{};
    std::array<engine::Sprite*, kSlots> m_sprRoleBg{};
    std::array<engine::Sprite*, kSlots> m_sprSeSelectRoleNum{};
};
