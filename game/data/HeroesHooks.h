#pragma once

#include <functional>
#include <string>

class UIObject;

// What the folders below the hero screens ask of them (game/heroes): the activity screens hand a
// hero to the recruit screen and show an item in the item detail. Filled by
// HookConnections::connectHeroes (game/app); until then nothing is handed on.
struct HeroesHooks {
    static HeroesHooks& shared();

    // Temporary until the hero recruit screen (UI 212) and the item detail (UI 31) are built,
    // neither of these is filled.
    // HeroPub::attachData on the recruit screen a wrapper carries: the hero it shows first; false
    // when the wrapper carries no recruit screen.
    std::function<bool(UIObject* pub, const std::string& heroId)> attachPubHero =
        [](UIObject*, const std::string&) { return false; };
    // VZItemDataInfoPresenter::initEquipData on the item detail a wrapper carries: one unit of the
    // item as an equipment preview, centred, with the unequip button and its label hidden; false
    // when the wrapper carries no item detail.
    std::function<bool(UIObject* detail, int itemId)> showItemPreview = [](UIObject*, int) { return false; };
};
