/*
 * Keeps a row of tab buttons in order and moves the selection between them with the delegate's
 * consent. A finished touch on a button becomes its index and runs through selectTab, the same
 * path that callers use directly. There the old tab and then the new one can veto the change, and
 * only after both agree are the delegate and the button looks updated. The delegate is held as a
 * plain pointer, so it has to outlive the header's use of it, and without one no new tab can be
 * selected.
 */
#include "game/ui/tabs/TabHeader.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/widgets/Button.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/tabs/TabHeaderDelegate.h"

TabHeader* TabHeader::create()
{
    auto* header = new TabHeader();
    header->autorelease();
    return header;
}

TabHeader::TabHeader()
    : m_tabs(engine::Array::create())
{
    m_tabs->retain();
    VZLeakUtils::share()->addClass("TabHeader");
}

TabHeader::~TabHeader()
{
    m_tabs->release();
    VZLeakUtils::share()->removeClass("TabHeader");
}

bool TabHeader::init(TabHeaderDelegate* delegate)
{
    m_delegate = delegate;
    return true;
}

bool TabHeader::addTab(engine::ui::Button* button)
{
    // Refusing a duplicate keeps indexOfObject unambiguous when a click is turned into an index.
    if (!button || m_tabs->containsObject(button)) {
        return false;
    }
    m_tabs->addObject(button);
    button->addTouchEventListener(this, toucheventselector(TabHeader::clickTab));
    return true;
}

bool TabHeader::removeTab(engine::ui::Button* button)
{
    if (!m_tabs->containsObject(button)) {
        return false;
    }
    m_tabs->removeObject(button);
    return true;
}

engine::ui::Button* TabHeader::tabAt(int index) const
{
    // With nothing selected m_selected is -1, which lands here and yields no old tab.
    if (index < 0 || index >= static_cast<int>(m_tabs->count())) {
        return nullptr;
    }
    return dynamic_cast<engine::ui::Button*>(m_tabs->objectAtIndex(static_cast<unsigned int>(index)));
}

bool TabHeader::refuse(engine::ui::Button* old, engine::ui::Button* refused)
{
    if (old) {
        old->setFocused(true);
    }
    if (refused != old) {
        refused->setFocused(false);
    }
    return false;
}

bool TabHeader::selectTab(int index)
{
    if (index == m_selected) {
        return true;
    }
    engine::ui::Button* button = tabAt(index);
    if (!button || !m_delegate) {
        return false;
    }
    engine::ui::Button* old = tabAt(m_selected);
    if (old && !m_delegate->checkUnselectTab(old)) {
        return refuse(old, button);
    }
    if (!m_delegate->checkSelectTab(button)) {
        return refuse(old, button);
    }
    if (old) {
        m_delegate->onUnselectTab(old, m_selected);
        old->setFocused(false);
    }
    // m_selected changes last, so a delegate that asks getSelectedIndex() during either callback
    // still gets the old index.
    m_delegate->onSelectTab(button, index);
    button->setFocused(true);
    m_selected = index;
    return true;
}

void TabHeader::clickTab(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect("click.mp3", false);
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        selectTab(m_tabs->indexOfObject(sender));
    }
}
