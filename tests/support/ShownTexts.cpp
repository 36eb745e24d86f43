/*
 * Gathers the texts visible below a node and tells whether a text holds Han characters. The
 * gathering first checks the node's ancestors, then walks down the tree, asking each visible node
 * for its text by trying the known label and widget types in turn.
 */
#include "tests/support/ShownTexts.h"

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LabelBMFont.h"
#include "engine/widgets/TextField.h"

namespace qvtest {

namespace {

// Layout-file widgets draw their texts through renderers of their own, which are not children.
std::string widgetText(const engine::Node* node)
{
    if (const auto* label = dynamic_cast<const engine::ui::Label*>(node)) {
        return label->getStringValue();
    }
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(node)) {
        return button->getTitleText();
    }
    if (const auto* font = dynamic_cast<const engine::ui::LabelBMFont*>(node)) {
        return font->getStringValue();
    }
    if (const auto* field = dynamic_cast<const engine::ui::TextField*>(node)) {
        return field->getDisplayedText();
    }
    return "";
}

// Scene labels are tried first, then the layout widgets. The two LabelBMFont classes are separate
// types, one per namespace, so both need a cast.
std::string labelText(const engine::Node* node)
{
    if (const auto* ttf = dynamic_cast<const engine::LabelTTF*>(node)) {
        return ttf->getString();
    }
    if (const auto* font = dynamic_cast<const engine::LabelBMFont*>(node)) {
        return font->getString();
    }
    return widgetText(node);
}

// A hidden or fully transparent node ends its whole branch, children included. Texts come out
// parent first, then children in their stored order, and repeated texts are kept.
void collect(const engine::Node* node, std::vector<std::string>& texts)
{
    if (!node->isVisible() || node->getDisplayedOpacity() == 0) {
        return;
    }
    const std::string text = labelText(node);
    if (!text.empty()) {
        texts.push_back(text);
    }
    for (const engine::Node* child : node->getChildren()) {
        collect(child, texts);
    }
}

bool isHan(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF);
}

} // namespace

std::vector<std::string> shownTexts(engine::Node* root)
{
    std::vector<std::string> texts;
    // collect looks only downwards, so a hidden ancestor of the root has to be caught here.
    for (const engine::Node* node = root; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return texts;
        }
    }
    collect(root, texts);
    return texts;
}

bool hasHan(const std::string& text)
{
    // The text is decoded first because isHan needs whole code points; a Han character takes
    // several bytes in UTF-8.
    for (char32_t c : engine::Utf8::decode(text)) {
        if (isHan(c)) {
            return true;
        }
    }
    return false;
}

} // namespace qvtest
