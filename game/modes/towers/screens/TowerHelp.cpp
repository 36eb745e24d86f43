/*
 * Fills the rule popup with a translated help text, going through a dictionary because the popup
 * takes its content by key.
 */
#include "game/modes/towers/screens/TowerHelp.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "game/common/VZLanguage.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/RuleLayer.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

void showTowerHelp(const std::string& key)
{
    UIManager* ui = UIManager::shareManager();
    if (ui->hasUIObject(RuleLayer::kUiId)) {
        return;
    }
    auto* rules = screenOf<RuleLayer>(ui->showUIById(RuleLayer::kUiId, nullptr));
    if (!rules) {
        return;
    }
    std::string text = VZLanguage::share()->getString(key);
    engine::Dictionary* data = engine::Dictionary::create();
    // The translations mark line ends with an arrow: "a↓b" is shown as two lines.
    data->setObject(engine::String::create(InterfaceManager::replace_all_distinct(text, "↓", "\n")), "txt_content");
    rules->attachData(data);
}
