#pragma once

#include <functional>
#include <string>

// What the feature folders beside the hero screens ask of them (game/heroes). Filled by
// HookConnections::connectHeroes; until then no offer opens.
struct HeroesHooks {
    static HeroesHooks& shared();

    // VZBuyRoleAlertPresenter::showTrialOffer: the buy-or-try alert (UI 84) after a won hero
    // trial, asking the hero's price; its answer is posted as "EVENT_ALERTUI_SURE". False when the
    // alert did not open.
    std::function<bool(int price, const std::string& heroName, const std::string& roleId)> showTrialOffer =
        [](int, const std::string&, const std::string&) { return false; };
};
