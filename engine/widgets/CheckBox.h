/*
 * Declares a check box widget with five optional pictures, a selected flag and a single listener.
 * The inherited press and size hooks all call refresh, so the visible pictures follow the widget's
 * state without the caller's help.
 */
#pragma once

#include "engine/widgets/Widget.h"

namespace engine {
namespace ui {

// The value describes the state after the tap. Selected is 0, so it must be compared by name and
// not tested as a boolean.
enum CheckBoxEventType { CHECKBOX_STATE_EVENT_SELECTED = 0, CHECKBOX_STATE_EVENT_UNSELECTED = 1 };

using SEL_SelectedStateEvent = void (Ref::*)(Ref* sender, CheckBoxEventType type);

// A box that a tap (a touch ending inside it) selects or unselects, reporting the new state.
// Setting the state in code reports nothing.
class CheckBox : public Widget {
public:
    static CheckBox* create();

    bool init() override;

    void loadTextures(const std::string& backGround, const std::string& backGroundSelected,
        const std::string& cross, const std::string& backGroundDisabled, const std::string& crossDisabled,
        TextureResType type = UI_TEX_TYPE_LOCAL);
    const std::string& getBackGroundTexture() const { return m_textures[0]; }
    const std::string& getCrossTexture() const { return m_textures[2]; }

    void setSelectedState(bool selected);
    bool getSelectedState() const { return m_selected; }
    // Holds one listener: a second call replaces the first, and a null target or selector turns
    // reporting off. The target is kept as a plain pointer and not retained, so it must outlive
    // its registration.
    void addEventListenerCheckBox(Ref* target, SEL_SelectedStateEvent selector);

    std::string getDescription() const override { return "CheckBox"; }

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void releaseUpEvent() override;
    void onPressStateChangedToNormal() override { refresh(); }
    void onPressStateChangedToPressed() override { refresh(); }
    void onPressStateChangedToDisabled() override { refresh(); }
    void onSizeChanged() override { refresh(); }

private:
    void refresh();

    // Runs parallel to m_pictures: background, pressed background, cross, disabled background,
    // disabled cross.
    std::string m_textures[5];
    Node* m_pictures[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    // One type serves all five names and is kept so that a clone can load them again.
    TextureResType m_type = UI_TEX_TYPE_LOCAL;
    bool m_selected = false;
    Ref* m_target = nullptr;
    SEL_SelectedStateEvent m_selector = nullptr;
};

} // namespace ui
} // namespace engine

// The cast lets a method of a class derived from Ref be stored as a Ref member pointer, and a
// method with the wrong signature fails to compile.
#define checkboxselectedeventselector(method) static_cast<engine::ui::SEL_SelectedStateEvent>(&method)
