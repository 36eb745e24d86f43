#pragma once

#include <functional>
#include <string>

namespace engine {
class Array;
}

class UIObject;

// What the feature folders beside the hero screens ask of them (game/heroes). Temporary: nothing
// fills it until the buy-or-try alert (UI 84) is built; until then the battle's trial offer opens
// the alert's placeholder and hears only the answers posted as "EVENT_ALERTUI_SURE".
struct HeroesHooks {
    static HeroesHooks& shared();

    // The buy-or-try alert of a won hero trial on the open UI 84 (VZBuyRoleAlertView): play type
    // 1, the try button, its label and the title hidden, "确定" / "取消", the question's rich-text
    // runs (RichTextData) through VZBuyRoleAlertPresenter::initWithRichData, the hero id.
    std::function<void(UIObject* alert, engine::Array* runs, const std::string& roleId)> showTrialOffer =
        [](UIObject*, engine::Array*, const std::string&) {};
};
