/*
 * Builds a round skill button from an image, a touchable button, a radial overlay and a seconds
 * label, then redraws the cool-down on each tick. The button keeps no cool-down state of its own:
 * tick reads the role's cool-down table under the key that belongs to this node's tag, so the tag
 * must be set before ticks can find the right skill.
 */
#include "game/battle/VZSkillControlButton.h"

#include "engine/base/Dictionary.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/TouchGroup.h"
#include "game/battle/SkillCDItem.h"
#include "game/battle/VZRole.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/VZAttackHurtData.h"

#include <cstdio>

VZSkillControlButton* VZSkillControlButton::create()
{
    return engine::createWithInit<VZSkillControlButton>();
}

VZSkillControlButton::VZSkillControlButton()
{
    VZLeakUtils::share()->addClass("VZSkillControlButton");
}

VZSkillControlButton::~VZSkillControlButton()
{
    VZLeakUtils::share()->removeClass("VZSkillControlButton");
}

bool VZSkillControlButton::init()
{
    if (!Node::init()) {
        return false;
    }
    m_uiLayer = engine::ui::TouchGroup::create();
    m_uiLayer->setTouchPriority(1);
    addChild(m_uiLayer);
    m_img = engine::ui::ImageView::create();
    m_img->setTouchEnabled(false);
    m_img->loadTexture("button_circle_on.png");
    m_button = engine::ui::Button::create();
    m_button->setTouchEnabled(true);
    m_button->loadTextures("button_circle_on.png", "button_circle_on.png", "");
    // Read after loadTexture so that the size is the picture's; half of it puts the button in the
    // middle of its parent image.
    const engine::Size& round = m_img->getContentSize();
    m_button->setPosition(engine::Point(round.width / 2, round.height / 2));
    m_img->addChild(m_button);
    m_uiLayer->addWidget(m_img);
    m_overlay = engine::ProgressTimer::create(createSpriteByFileName("button_circleblack.png"));
    m_overlay->setType(engine::ProgressTimer::Type::RADIAL);
    m_overlay->setReverseProgress(true);
    // Z-order 1 draws the overlay, and the label below, over the image and its button.
    m_uiLayer->addChild(m_overlay, 1);
    m_seconds = engine::LabelTTF::create("", "Arial", 30);
    m_seconds->enableStroke(engine::Color3B(0, 0, 0), 1);
    m_seconds->setColor(engine::Color3B(255, 255, 255));
    m_uiLayer->addChild(m_seconds, 1);
    return true;
}

void VZSkillControlButton::initWithRoleAndSkillName(const std::string& roleId, const std::string& skill)
{
    // The icon comes from the skill's first attack record: role "hero" with skill "Q" looks up
    // "hero_Q1".
    const std::string key = roleId + "_" + skill + "1";
    const auto* attack =
        dynamic_cast<VZAttackHurtData*>(DataCacheManager::shareManager()->getDicAttackDataCache()->objectForKey(key));
    if (attack && !attack->getIcon().empty()) {
        m_button->loadTextures(attack->getIcon(), attack->getIcon(), attack->getIcon());
    }
}

void VZSkillControlButton::tick(float, VZRole* role)
{
    // Hidden and zero are the starting state, so a missing or dead role, a missing entry and a
    // finished cool-down all end with a clear button without a branch of their own.
    m_seconds->setVisible(false);
    float overlay = 0;
    if (role && role->getLife() > 0) {
        const auto* cool = dynamic_cast<SkillCDItem*>(role->getDicSkillCD()->objectForKey(VZRole::getSkillKey(getTag())));
        const float remaining = cool ? cool->duration - cool->elapsed : 0;
        // The duration test also guards the division below. With duration 8 and elapsed 6, the
        // label shows "2.0" and the overlay covers 2 / 8 * 100 = 25 percent.
        if (cool && cool->duration > 0 && remaining > 0) {
            char text[16];
            std::snprintf(text, sizeof(text), "%.01f", remaining);
            m_seconds->setString(text);
            m_seconds->setVisible(true);
            overlay = remaining / cool->duration * 100;
        }
    }
    m_overlay->setPercentage(overlay);
}
