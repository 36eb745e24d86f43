#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class LabelTTF;
class ProgressTimer;
namespace ui {
class Button;
class ImageView;
class TouchGroup;
} // namespace ui
} // namespace engine

class VZRole;

// A round skill button of the battle HUD: the skill's icon on a layout button, a radial cool-down
// overlay that shrinks as the cool-down runs and the seconds left. Its tag (100 Q, 101 W, 102 E,
// 103 R) names the skill; each tick recomputes the look from the role's cool-downs.
class VZSkillControlButton : public engine::Node {
public:
    static VZSkillControlButton* create();

    VZSkillControlButton();
    ~VZSkillControlButton() override;
    bool init() override;

    virtual engine::ui::Button* getButton() const { return m_button; }
    virtual void setButton(engine::ui::Button* button) { m_button = button; }
    virtual engine::ui::TouchGroup* getUiLayer() const { return m_uiLayer; }
    virtual void setUiLayer(engine::ui::TouchGroup* layer) { m_uiLayer = layer; }
    virtual engine::ui::ImageView* getImg() const { return m_img; }
    virtual void setImg(engine::ui::ImageView* img) { m_img = img; }
    engine::ProgressTimer* getOverlay() const { return m_overlay; }
    engine::LabelTTF* getSecondsLabel() const { return m_seconds; }

    // The icon of the role's skill ("Q" to "R") from the attack cache; the images stay without one.
    void initWithRoleAndSkillName(const std::string& roleId, const std::string& skill);
    // The overlay and seconds of the role's running cool-down of this skill; empty without a role.
    void tick(float dt, VZRole* role);

private:
    engine::ui::Button* m_button = nullptr;
    engine::ui::TouchGroup* m_uiLayer = nullptr;
    engine::ui::ImageView* m_img = nullptr;
    engine::ProgressTimer* m_overlay = nullptr;
    engine::LabelTTF* m_seconds = nullptr;
};
