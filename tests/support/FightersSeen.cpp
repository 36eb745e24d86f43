/*
 * Tells whether the fighters of the running battle show in the frame, by asking the renderer which
 * node lies on top at sample points of a fighter's body box. fightersSeen lists the hero first and
 * then the enemies, with look judging one at a time, and seenText turns the list into a line of
 * text. Nothing is kept between calls.
 */
#include "tests/support/FightersSeen.h"

#include "engine/base/Array.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/VZMission.h"
#include "game/battle/VZMissionManager.h"
#include "game/battle/VZRole.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/VZMonsterData.h"

namespace {

std::string idOf(VZRole* role)
{
    // Monster data wins when a role has it; a role with neither kind of data is named "?".
    if (role->getMonsterData()) {
        return role->getMonsterData()->getID();
    }
    return role->getUserRoleData() ? role->getUserRoleData()->getRoleID() : "?";
}

bool within(const engine::Node* node, const engine::Node* ancestor)
{
    // The walk starts at the node itself, so a picture drawn by the role's own node counts, and a
    // null node gives false.
    for (; node; node = node->getParent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

// A fighter who walked into another is partly covered by him and still seen: any of nine points
// spread over the body box showing the role's own picture is enough.
FighterSeen look(engine::Renderer& renderer, VZRole* role, bool enemy)
{
    const engine::Rect body = role->toWorld(role->getRCBeingAttack(true));
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    for (const float u : {0.25f, 0.5f, 0.75f}) {
        for (const float v : {0.25f, 0.5f, 0.75f}) {
            // For a box 40 wide starting at x 100, the columns tried are 110, 120 and 130.
            const engine::Point at(body.getMinX() + body.size.width * u, body.getMinY() + body.size.height * v);
            if (within(renderer.nodeDrawnAt(scene, at), role)) {
                return FighterSeen{idOf(role), enemy, true};
            }
        }
    }
    return FighterSeen{idOf(role), enemy, false};
}

std::string joined(const std::vector<FighterSeen>& fighters, bool enemy, bool seen)
{
    std::string text;
    for (const FighterSeen& fighter : fighters) {
        if (fighter.enemy == enemy && fighter.seen == seen) {
            text += (text.empty() ? "" : ", ") + fighter.role;
        }
    }
    return text.empty() ? "none" : text;
}

} // namespace

std::vector<FighterSeen> fightersSeen(engine::Renderer& renderer)
{
    std::vector<FighterSeen> fighters;
    VZMission* mission = VZMission::currentMission();
    VZMissionManager* battle = mission ? mission->getMissionManager() : nullptr;
    // Without a battle the list is empty, which seenText words as "no hero" and "none" for both
    // enemy groups.
    if (!battle) {
        return fighters;
    }
    if (battle->getHero()) {
        fighters.push_back(look(renderer, battle->getHero(), false));
    }
    // The cast below is unchecked, so the enemy array must hold only VZRole objects.
    for (engine::Ref* object : *battle->getArrayEnemy()) {
        fighters.push_back(look(renderer, static_cast<VZRole*>(object), true));
    }
    return fighters;
}

std::string seenText(const std::vector<FighterSeen>& fighters)
{
    std::string hero = "no hero";
    for (const FighterSeen& fighter : fighters) {
        if (!fighter.enemy) {
            hero = "hero " + fighter.role + (fighter.seen ? " seen" : " hidden");
        }
    }
    return hero + "; enemies seen: " + joined(fighters, true, true) + "; hidden: " + joined(fighters, true, false);
}
