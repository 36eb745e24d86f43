/*
 * Turns touches into button states and control events, and draws the state by swapping title,
 * colour and background. Titles, colours and backgrounds sit in maps keyed by state, and the
 * setters for them end in needsLayout, which picks the entries for the current state and
 * recomputes size and positions. Touch handlers change the highlight first and send the event
 * afterwards, so a handler sees the button already in its new state. The button keeps its own
 * reference to the label and to each background, besides their place as children.
 */
#include "engine/ext/ControlButton.h"

#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/ext/Scale9Sprite.h"
#include "engine/platform/ConsoleLog.h"
#include "engine/scene/LabelTTF.h"

#include <algorithm>

namespace engine {

namespace {

const float kZoomOnTouchDown = 1.1f;

} // namespace

ControlButton* ControlButton::create()
{
    return createWithInit<ControlButton>();
}

ControlButton* ControlButton::create(Scale9Sprite* background)
{
    return create(LabelTTF::create("", "Arial", 30), background);
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize)
{
    return create(LabelTTF::create(title, fontName, fontSize), Scale9Sprite::create());
}

ControlButton* ControlButton::create(LabelTTF* label, Scale9Sprite* background)
{
    auto* button = new ControlButton();
    if (button->initWithLabelAndBackgroundSprite(label, background)) {
        button->autorelease();
        return button;
    }
    // The destructor copes with a half-built button: the label may still be null and the
    // background map empty.
    delete button;
    return nullptr;
}

ControlButton::ControlButton() = default;

ControlButton::~ControlButton()
{
    // Balances the retain made for each map entry in setBackgroundSpriteForState.
    for (auto& entry : m_backgrounds) {
        entry.second->release();
    }
    if (m_titleLabel) {
        m_titleLabel->release();
    }
}

bool ControlButton::init()
{
    return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Arial", 30), Scale9Sprite::create());
}

bool ControlButton::initWithLabelAndBackgroundSprite(LabelTTF* label, Scale9Sprite* background)
{
    // Both parts are required, so a null label or background makes the create functions return
    // nullptr.
    if (!label || !background || !Control::init()) {
        return false;
    }
    assignRetained(m_titleLabel, label);
    m_titleLabel->setAnchorPoint(Point(0.5f, 0.5f));
    addChild(m_titleLabel, 1);
    // The label's own text and colour become the normal state before the background is set,
    // because that call runs needsLayout, which would otherwise overwrite them with an empty
    // string and white.
    m_titles[ControlStateNormal] = label->getString();
    m_titleColors[ControlStateNormal] = label->getColor();
    setBackgroundSpriteForState(background, ControlStateNormal);
    return true;
}

// Looks for the exact state, then for normal, then gives the fallback. With only a normal title
// "OK" stored, asking for highlighted returns "OK"; with an empty map it returns the fallback.
template <typename T>
T ControlButton::forState(const std::map<ControlState, T>& values, ControlState state, T fallback)
{
    auto it = values.find(state);
    if (it != values.end()) {
        return it->second;
    }
    it = values.find(ControlStateNormal);
    return it != values.end() ? it->second : fallback;
}

void ControlButton::setTitleForState(const std::string& title, ControlState state)
{
    m_titles[state] = title;
    needsLayout();
}

std::string ControlButton::getTitleForState(ControlState state) const
{
    return forState(m_titles, state, std::string());
}

void ControlButton::setTitleColorForState(const Color3B& color, ControlState state)
{
    m_titleColors[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const
{
    return forState(m_titleColors, state, Color3B::WHITE);
}

// Takes over the drawing for one state and replaces the sprite stored there before. A null sprite
// is ignored, so an existing background cannot be cleared this way.
void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, ControlState state)
{
    if (!sprite) {
        return;
    }
    auto it = m_backgrounds.find(state);
    if (it != m_backgrounds.end()) {
        // The map's reference keeps the old sprite alive while it is detached, so the release
        // comes second.
        removeChild(it->second);
        it->second->release();
    }
    sprite->retain();
    m_backgrounds[state] = sprite;
    sprite->setAnchorPoint(Point(0.5f, 0.5f));
    // Added hidden, since it may belong to a state that is not current; needsLayout shows the
    // right one.
    sprite->setVisible(false);
    addChild(sprite, 0);
    // A sprite that arrives after setPreferredSize is stretched here; those already stored were
    // resized in that call.
    if (m_preferredSize.width > 0 && m_preferredSize.height > 0) {
        sprite->setPreferredSize(m_preferredSize);
    }
    // Also refreshes m_currentBackground, which may still point to the sprite just replaced.
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, ControlState state)
{
    if (frame) {
        setBackgroundSpriteForState(Scale9Sprite::createWithSpriteFrame(frame), state);
    }
}

bool ControlButton::setBackgroundImageForState(const std::string& name, ControlState state)
{
    // The cache is asked first, so a frame name wins over an image file of the same name.
    Scale9Sprite* sprite = SpriteFrameCache::getInstance()->spriteFrameByName(name)
        ? Scale9Sprite::createWithSpriteFrameName(name)
        : Scale9Sprite::create(name);
    if (!sprite) {
        consoleLog("ControlButton: background %s not found", name.c_str());
        return false;
    }
    setBackgroundSpriteForState(sprite, state);
    return true;
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const
{
    return forState(m_backgrounds, state, static_cast<Scale9Sprite*>(nullptr));
}

void ControlButton::setPreferredSize(const Size& size)
{
    m_preferredSize = size;
    for (auto& entry : m_backgrounds) {
        entry.second->setPreferredSize(size);
    }
    needsLayout();
}

void ControlButton::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    if (!enabled) {
        // Undoes a press zoom still in force, because setHighlighted leaves the scale alone once
        // the button is disabled.
        setScale(1);
    }
}

// With the zoom on, this sets the scale outright to 1.1 or 1, so a scale the caller gave the
// button does not outlast a press.
void ControlButton::setHighlighted(bool highlighted)
{
    Control::setHighlighted(highlighted);
    if (m_zoomOnTouchDown && isEnabled()) {
        setScale(highlighted ? kZoomOnTouchDown : 1.0f);
    }
}

// Rebuilds the visible button from the current state and can be run again at any time. Selected
// plays no part in the choice of title or background.
void ControlButton::needsLayout()
{
    // State setters can get here before a label has been set.
    if (!m_titleLabel) {
        return;
    }
    ControlState state = !isEnabled() ? ControlStateDisabled : (isHighlighted() ? ControlStateHighlighted : ControlStateNormal);
    m_titleLabel->setString(getTitleForState(state));
    m_titleLabel->setColor(getTitleColorForState(state));
    for (auto& entry : m_backgrounds) {
        entry.second->setVisible(false);
    }
    m_currentBackground = getBackgroundSpriteForState(state);
    Size size = m_preferredSize;
    // Without a preferred size positive on both axes, the button takes the larger of title and
    // background on each axis: a title of 80 x 20 on a background of 60 x 40 gives 80 x 40.
    if (size.width <= 0 || size.height <= 0) {
        const Size& title = m_titleLabel->getContentSize();
        Size background = m_currentBackground ? m_currentBackground->getContentSize() : Size();
        size = Size(std::max(title.width, background.width), std::max(title.height, background.height));
    }
    setContentSize(size);
    Point centre(size.width / 2, size.height / 2);
    m_titleLabel->setPosition(centre);
    if (m_currentBackground) {
        m_currentBackground->setVisible(true);
        m_currentBackground->setPosition(centre);
    }
}

bool ControlButton::ccTouchBegan(Touch* touch, TouchEvent*)
{
    // Returning false leaves the touch unclaimed, so no highlight, sound or event follows.
    if (!isTouchInside(touch) || !isEnabled() || !hasVisibleParents()) {
        return false;
    }
    m_pushed = true;
    setHighlighted(true);
    if (!m_clickSound.empty()) {
        SimpleAudioEngine::getInstance()->playEffect(m_clickSound);
    }
    sendActionsForControlEvents(ControlEventTouchDown);
    return true;
}

// Compares where the finger is now with the highlight, which stands for where it was at the last
// move: in and not lit is enter, in and lit is inside, out and lit is exit, out and not lit is
// outside.
void ControlButton::ccTouchMoved(Touch* touch, TouchEvent*)
{
    // A button disabled or selected during the press loses its highlight and sends no drag events.
    if (!isEnabled() || !m_pushed || isSelected()) {
        if (isHighlighted()) {
            setHighlighted(false);
        }
        return;
    }
    bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(ControlEventTouchDragEnter);
    } else if (inside) {
        sendActionsForControlEvents(ControlEventTouchDragInside);
    } else if (isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(ControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(ControlEventTouchDragOutside);
    }
}

void ControlButton::ccTouchEnded(Touch* touch, TouchEvent*)
{
    m_pushed = false;
    // Clears the highlight before the hit test, so with the zoom on the finger is tested against
    // the button at scale 1, not at its enlarged size.
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? ControlEventTouchUpInside : ControlEventTouchUpOutside);
}

void ControlButton::ccTouchCancelled(Touch*, TouchEvent*)
{
    m_pushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(ControlEventTouchCancel);
}

} // namespace engine
