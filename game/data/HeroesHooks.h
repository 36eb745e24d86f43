#pragma once

#include <functional>
#include <string>

class UIObject;

// What the folders below the hero screens ask of them (game/heroes): the activity screens show an
// item in the item detail and hand a hero to the recruit screen. Filled by
// HookConnections::connectHeroes (game/app); until then nothing is shown or handed on.
struct HeroesHooks {
    static HeroesHooks& shared();

    // VZItemDataInfoView::showItem: opens the item detail (UI 31) on count units of the item,
    // without the unequip button; false when it did not open.
    std::function<bool(int itemId, int count)> showItemPreview = [](int, int) { return false; };

    // HeroPub::attachData on the recruit screen a wrapper carries: the hero it shows first; false
    // when the wrapper carries no recruit screen.
    std::function<bool(UIObject* pub, const std::string& heroId)> attachPubHero =
        [](UIObject*, const std::string&) { return false; };
};
