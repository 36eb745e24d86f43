/*
 * Formats hero values as text and updates named widgets in a loaded layout, so that screens can
 * share both. The widget helpers look a child up by name and do nothing when the root or the child
 * is absent. The text helpers build on each other: statLine() joins statName() and statValue(),
 * and statName() goes through localised().
 */
#include "game/heroes/HeroPanelText.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/hub/VZRoleAttribute.h"

#include <cstdio>

void showStarSlots(engine::ui::Widget* root, const std::string& prefix, int last, int count, const std::string& child)
{
    // With last 4 and count 3, slots 1 to 5 are visited: 1 to 3 show the child image, 4 and 5 hide
    // it.
    if (!root) {
        return;
    }
    for (int k = 1; k <= last + 1; ++k) {
        engine::ui::Widget* slot = root->getChildByName(prefix + std::to_string(k));
        if (engine::ui::Widget* full = slot ? slot->getChildByName(child) : nullptr) {
            full->setVisible(k <= count);
        }
    }
}

std::string critPercentText(VZRoleAttribute* attribute)
{
    // Type 3 is crit, stored in ten-thousandths: 250 from equipment and 125 from the role give
    // 2.50 + 1.25, shown as "3.75%". The attribute must not be null.
    const float equipment = static_cast<float>(attribute->getEquipAttrValueByType(3) / 10000.0 * 100);
    const float role = static_cast<float>(attribute->getRoleAttrValueByType(3) / 10000.0 * 100);
    const float total = equipment + role;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(total));
    return text;
}

std::string heroCatalogueId(PlayerData* player)
{
    if (RoleInfoItemData* info = player->getRoleInfoData()) {
        return info->getID();
    }
    // With neither a catalogue entry nor role data the id is empty.
    return player->getRoleData() ? player->getRoleData()->getRoleID() : std::string();
}

void setChildText(engine::ui::Widget* root, const std::string& name, const std::string& text)
{
    if (auto* label = dynamic_cast<engine::ui::Label*>(root ? root->seekWidgetByName(name) : nullptr)) {
        label->setText(text);
    }
}

void setChildVisible(engine::ui::Widget* root, const std::string& name, bool visible)
{
    if (engine::ui::Widget* widget = root ? root->seekWidgetByName(name) : nullptr) {
        widget->setVisible(visible);
    }
}

void playEffect(const char* sound)
{
    engine::SimpleAudioEngine::getInstance()->playEffect(sound, false);
}

std::string localised(const std::string& key)
{
    return VZLanguage::share()->getString(key);
}

engine::Color3B qualityColour(int quality)
{
    static const engine::Color3B colours[] = {{240, 240, 240}, {240, 240, 240}, {10, 255, 0},
                                              {0, 200, 255},   {215, 0, 255},   {255, 126, 0}};
    // The range test keeps the index inside the six-entry table.
    return quality >= 0 && quality <= 5 ? colours[quality] : engine::Color3B(255, 255, 255);
}

std::string statName(int type)
{
    static const char* const names[] = {"攻击", "防御", "生命", "暴击"};
    // An unknown type appears as its plain number, so 7 gives "7".
    return type >= 0 && type <= 3 ? localised(names[type]) : std::to_string(type);
}

std::string statValue(int type, int value)
{
    if (type != 3) {
        return std::to_string(value);
    }
    // A crit of 1250 becomes "12.50%".
    char text[64];
    std::snprintf(text, sizeof text, "%0.2f%%", value / 10000.0 * 100);
    return text;
}

std::string statLine(int type, int value)
{
    return statName(type) + ":" + statValue(type, value);
}
