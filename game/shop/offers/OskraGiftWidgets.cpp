/*
 * Fills labels by name: both localising setters build their text from VZLanguage and pass it to
 * setTextValue(), which does the lookup and the write.
 */
#include "game/shop/offers/OskraGiftWidgets.h"

#include "engine/widgets/Label.h"
#include "game/common/VZLanguage.h"

bool setTextValue(engine::ui::Widget* root, const std::string& name, const std::string& text)
{
    // A null root, an unknown name or a widget of another type all give null here.
    auto* label = root ? dynamic_cast<engine::ui::Label*>(root->seekWidgetByName(name)) : nullptr;
    if (!label) {
        return false;
    }
    label->setText(text);
    return true;
}

bool setTextString(engine::ui::Widget* root, const std::string& name, const std::string& key)
{
    return setTextValue(root, name, VZLanguage::share()->getString(key));
}

bool setTextString2(engine::ui::Widget* root, const std::string& name, const std::string& key,
                    const std::string& suffix)
{
    return setTextValue(root, name, VZLanguage::share()->getString(key) + suffix);
}
