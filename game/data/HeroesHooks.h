#pragma once

#include <functional>
#include <string>

class UIObject;

// What the folders below the hero screens ask of them (game/heroes): the activity screens show an
// item in the item detail and hand a hero to the recruit screen; the battle offers a tried hero
// for sale. Filled by
// HookConnections::connectHeroes (game/app); until then nothing is shown or handed on.
struct HeroesHooks {
    static HeroesHooks& shared();

    // VZItemDataInfoView::showItem: opens the item detail (UI 31) on count units of the item,
    // without the unequip button; false when it did not open.
    std::function<bool(int itemId, int count)> showItemPreview = [](int, int) { return false; };

    // VZBuyRoleAlertPresenter::showTrialOffer: the buy-or-try alert (UI 84) after a won hero
    // trial, asking the hero's price; its answer is posted as "EVENT_ALERTUI_SURE". False when the
    // alert did not open.
    std::function<bool(int price, const std::string& heroName, const std::string& roleId)> showTrialOffer =
        [](int, const std::string&, const std::string&) { return false; };

    // HeroPub::attachData on the recruit screen a wrapper carries: the hero it shows first; false
    // when the wrapper carries no recruit screen.
    std::function<bool(UIObject* pub, const std::string& heroId)> attachPubHero =
        [](UIObject*, const std::string&) { return false; };
};
