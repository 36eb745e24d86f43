/*
 * Builds a row or column of buttons from parallel lists and keeps the chosen one highlighted.
 * Sizes, colours, font size, stroke, gap, direction and touch priority are read while initWith
 * makes and places the buttons, so they must be set before it. A tap reaches onButtonPressed,
 * which moves the highlight and tells the delegate; setSelectIndex moves it without telling the
 * delegate. Both work on m_buttons, whose order gives the button indices.
 */
#include "game/ui/views/VZListButton.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/views/VZListButtonDelegate.h"

#include <algorithm>
#include <cstdio>

namespace {

const float kStrokeWidth = 1;

const engine::String* entryAt(const engine::Array* entries, int index)
{
    // A missing list and an entry that is not a String both give null, which the two readers below
    // treat as nothing set.
    return entries ? dynamic_cast<const engine::String*>(entries->objectAtIndex(index)) : nullptr;
}

bool readSize(const engine::Array* sizes, int index, engine::Size& size)
{
    const engine::String* text = entryAt(sizes, index);
    float width = 0;
    float height = 0;
    // The text "120,40" gives 120 by 40. Both numbers must be read, so "120" alone leaves the
    // caller's size untouched.
    if (!text || std::sscanf(text->getCString(), "%f,%f", &width, &height) != 2) {
        return false;
    }
    size = engine::Size(width, height);
    return true;
}

engine::Color3B readColor(const engine::Array* colors, int index, const engine::Color3B& fallback)
{
    const engine::String* text = entryAt(colors, index);
    int red = 0;
    int green = 0;
    int blue = 0;
    // All three parts are required: "255,128,0" is used, while "255,128" yields the fallback.
    if (!text || std::sscanf(text->getCString(), "%d,%d,%d", &red, &green, &blue) != 3) {
        return fallback;
    }
    return engine::Color3B(red, green, blue);
}

} // namespace

VZListButton::VZListButton()
{
    VZLeakUtils::share()->addClass("VZListButton");
}

VZListButton::~VZListButton()
{
    // The setters retain these arrays, so each one that was set is released here.
    for (engine::Array* array : {m_ArrayContentSize, m_ArrayNormalColors, m_ArraySelectColors}) {
        if (array) {
            array->release();
        }
    }
    VZLeakUtils::share()->removeClass("VZListButton");
}

VZListButton* VZListButton::create()
{
    return engine::createWithInit<VZListButton>();
}

bool VZListButton::init()
{
    return engine::Layer::init();
}

void VZListButton::setArrayContentSize(engine::Array* sizes)
{
    engine::assignRetained(m_ArrayContentSize, sizes);
}

void VZListButton::setArrayNormalColors(engine::Array* colors)
{
    engine::assignRetained(m_ArrayNormalColors, colors);
}

void VZListButton::setArraySelectColors(engine::Array* colors)
{
    engine::assignRetained(m_ArraySelectColors, colors);
}

bool VZListButton::initWith(const std::vector<std::string>& titles, const std::vector<std::string>&,
    const std::vector<std::string>& normalImages, const std::vector<std::string>& selectImages)
{
    // The buttons can be built only once. Extra images are allowed, but every title needs one at
    // its own index in both lists; the second list is not used at all.
    if (!m_buttons.empty() || normalImages.size() < titles.size() || selectImages.size() < titles.size()) {
        Log::sharedLog()->logInfo(3, "VZListButton: %zu titles need as many images of each kind", titles.size());
        return false;
    }
    for (size_t i = 0; i < titles.size(); ++i) {
        engine::ControlButton* button = makeButton(static_cast<int>(i), titles[i], normalImages[i], selectImages[i]);
        if (!button) {
            return false;
        }
        m_buttons.push_back(button);
    }
    layOut();
    setSelectIndex(0);
    return true;
}

engine::ControlButton* VZListButton::makeButton(int index, const std::string& title, const std::string& normalImage,
    const std::string& selectImage)
{
    engine::Scale9Sprite* normal = createScale9spriteByFileName(normalImage);
    engine::Scale9Sprite* highlighted = createScale9spriteByFileName(selectImage);
    // The same image is loaded twice because each state needs a sprite of its own; one node cannot
    // be a child in two places.
    engine::Scale9Sprite* selected = createScale9spriteByFileName(selectImage);
    if (!normal || !highlighted || !selected) {
        return nullptr;
    }
    engine::ControlButton* button = engine::ControlButton::create(engine::LabelTTF::create(title, "Arial", m_FontSize), normal);
    button->setBackgroundSpriteForState(highlighted, engine::ControlStateHighlighted);
    button->setBackgroundSpriteForState(selected, engine::ControlStateSelected);
    // The normal image's size is the default, which readSize replaces only when the list holds a
    // valid entry for this index.
    engine::Size size = normal->getContentSize();
    readSize(m_ArrayContentSize, index, size);
    button->setPreferredSize(size);
    button->setTouchPriority(m_BtnTouchPriority);
    // Highlighted and selected share one colour, as they share one image. The lasting choice is
    // shown through the highlighted state, which highlight sets.
    engine::Color3B selectColor = readColor(m_ArraySelectColors, index, m_SelectColor);
    button->setTitleColorForState(readColor(m_ArrayNormalColors, index, m_NormalColor), engine::ControlStateNormal);
    button->setTitleColorForState(selectColor, engine::ControlStateHighlighted);
    button->setTitleColorForState(selectColor, engine::ControlStateSelected);
    if (m_ISStroke) {
        button->getTitleLabel()->enableStroke(engine::Color3B::BLACK, kStrokeWidth);
    }
    button->setZoomOnTouchDown(false);
    button->setAnchorPoint(engine::Point(0, 0));
    // Only a release inside the button counts, so sliding off before letting go chooses nothing.
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(VZListButton::onButtonPressed),
        engine::ControlEventTouchUpInside);
    return button;
}

// Buttons follow each other from the left, or from the top, with the gap between them.
void VZListButton::layOut()
{
    // Type 1 is a row; any other value gives a column.
    bool horizontal = m_ListType == 1;
    float along = 0;
    float across = 0;
    for (engine::ControlButton* button : m_buttons) {
        const engine::Size& size = button->getContentSize();
        along += horizontal ? size.width : size.height;
        across = std::max(across, horizontal ? size.height : size.width);
    }
    // The empty case is handled apart because size() is unsigned, and subtracting 1 from 0 would
    // wrap to a huge number.
    along += m_Distance * (m_buttons.empty() ? 0 : m_buttons.size() - 1);
    engine::Size content = horizontal ? engine::Size(along, across) : engine::Size(across, along);
    setContentSize(content);
    // A fully transparent layer of the content's size, placed behind the buttons by z-order -1.
    engine::LayerColor* under = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), content.width, content.height);
    under->ignoreAnchorPointForPosition(false);
    under->setAnchorPoint(engine::Point(0, 0));
    under->setPosition(engine::Point(0, 0));
    addChild(under, -1);
    // y grows upwards, so a column starts at its full height and works down. Three buttons 40 high
    // with a gap of 10 make 140 and stand at 100, 50 and 0; as a row, three 100 wide stand at 0,
    // 110 and 220.
    float offset = horizontal ? 0 : along;
    for (engine::ControlButton* button : m_buttons) {
        const engine::Size& size = button->getContentSize();
        if (horizontal) {
            button->setPosition(engine::Point(offset, 0));
            offset += size.width + m_Distance;
        } else {
            // The height is taken off before placing, since a button's position is its bottom left
            // corner.
            offset -= size.height;
            button->setPosition(engine::Point(0, offset));
            offset -= m_Distance;
        }
        addChild(button);
    }
}

engine::ControlButton* VZListButton::getButton(int index) const
{
    // Null for an index out of range, which lets callers use this as their bounds check.
    return index >= 0 && index < getButtonCount() ? m_buttons[index] : nullptr;
}

void VZListButton::highlight(int index, bool on)
{
    if (engine::ControlButton* button = getButton(index)) {
        button->setHighlighted(on);
    }
}

void VZListButton::setSelectIndex(int index)
{
    if (index == m_selectIndex) {
        return;
    }
    // An unknown index leaves the present choice and its highlight as they are.
    if (!getButton(index)) {
        Log::sharedLog()->logInfo(3, "VZListButton: no button %d", index);
        return;
    }
    highlight(m_selectIndex, false);
    highlight(index, true);
    m_selectIndex = index;
}

void VZListButton::onButtonPressed(engine::Ref* sender, unsigned int)
{
    // Every button is set again, even when the chosen one is tapped once more, because a button's
    // own touch handling also changes its highlight.
    for (int i = 0; i < getButtonCount(); ++i) {
        bool pressed = m_buttons[i] == sender;
        highlight(i, pressed);
        if (pressed) {
            m_selectIndex = i;
        }
    }
    // Told last, so the delegate already finds the new index and highlight in place. It is also
    // called when the tapped button was the current one.
    if (m_delegate) {
        m_delegate->onListButtonSelect(this, m_selectIndex);
    }
}
