/*
 * Shows the held chests in two parts of one layout, of which one is visible at a time: the
 * collapsed button and the expanded list. init() finds the parts and starts collapsed, onEnter()
 * subscribes to chest changes, and refresh() turns the stored counts into rows, labels and the red
 * point. setExpanded() swaps the parts on a touch, and onOpenChest() hands the chosen type to the
 * opening screen. Touch is switched along with visibility throughout, so that hidden widgets do
 * not take presses.
 */
#include "game/modes/towers/screens/EndlessChestUI.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/NotificationCenter.h"
#include "engine/widgets/Label.h"
#include "game/common/EndlessChestLocalData.h"
#include "game/common/Log.h"
#include "game/modes/towers/records/EndlessChestUserData.h"
#include "game/modes/towers/records/EndlessDefines.h"
#include "game/modes/towers/screens/EndlessOpenChest.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <string>

namespace {

// The chest types double as the names of the row widgets: type 2 is the row named "2".
const int kTypes[] = {1, 2, 3};

engine::ui::Widget* child(engine::ui::Widget* parent, const char* name)
{
    return parent ? parent->getChildByName(name) : nullptr;
}

void setTouch(engine::ui::Widget* widget, bool on)
{
    if (widget) {
        widget->setTouchEnabled(on);
    }
}

// Presses sound the click; only a release acts.
bool released(engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect("click.mp3", false);
    }
    return type == engine::ui::TOUCH_EVENT_ENDED;
}

// Names for the log only: small, medium and large chest. An unknown type gives null, and the
// caller then logs nothing.
const char* chestName(int type)
{
    switch (type) {
    case 1:
        return "小宝箱";
    case 2:
        return "中宝箱";
    case 3:
        return "大宝箱";
    default:
        return nullptr;
    }
}

} // namespace

EndlessChestUI* EndlessChestUI::create()
{
    return engine::createWithInit<EndlessChestUI>();
}

EndlessChestUI::EndlessChestUI()
    : WidgetLayer("EndlessChestUI")
{
    m_layoutFile = "endless_chest_list.json";
}

bool EndlessChestUI::init()
{
    if (!WidgetLayer::init() || !m_rootWidget) {
        return false;
    }
    m_list = m_rootWidget->getChildByName("lay_chest_list");
    m_show = m_rootWidget->getChildByName("lay_chest_show");
    // The other methods use m_list and m_show without a null check, so a layout that lacks either
    // one must fail here. The buttons and rows inside them are optional and are checked at each
    // use.
    if (!m_list || !m_show) {
        Log::sharedLog()->logInfo(3, "EndlessChestUI::init() - no chest list parts");
        return false;
    }
    m_show->setVisible(true);
    m_list->setVisible(false);
    m_list->setTouchEnabled(false);
    setTouch(child(m_list, "btn_close"), false);
    for (int type : kTypes) {
        if (engine::ui::Widget* open = child(getRow(type), "btn_open")) {
            open->setTouchEnabled(false);
            open->addTouchEventListener(this, toucheventselector(EndlessChestUI::onOpenChest));
        }
    }
    if (engine::ui::Widget* show = child(m_show, "btn_show")) {
        show->addTouchEventListener(this, toucheventselector(EndlessChestUI::onShow));
    }
    if (engine::ui::Widget* hide = child(m_list, "btn_close")) {
        hide->addTouchEventListener(this, toucheventselector(EndlessChestUI::onHide));
    }
    return true;
}

void EndlessChestUI::onEnter()
{
    WidgetLayer::onEnter();
    // The callback captures this, so it must not outlive the widget's time on stage; onExit()
    // removes it by the same target.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref*) { refresh(); }, "EVENT_CLICK_CHEST_BTN", nullptr);
    // Changes made while the widget was off stage reached no observer, so the counts are read once
    // on entry.
    refresh();
}

void EndlessChestUI::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    WidgetLayer::onExit();
}

engine::ui::Widget* EndlessChestUI::getRow(int type) const
{
    return child(m_list, std::to_string(type).c_str());
}

void EndlessChestUI::refresh()
{
    bool held = false;
    for (int type : kTypes) {
        engine::ui::Widget* row = getRow(type);
        if (!row) {
            continue;
        }
        // Counts come from the endless tower's record. A type whose row is missing was skipped
        // above, so it does not light the red point either.
        const int count = getEndlessChestUserData(kEndlessMode)->getChest(type).count;
        held = held || count > 0;
        if (count < 1) {
            row->setVisible(false);
            row->setTouchEnabled(false);
            setTouch(child(row, "btn_open"), false);
            continue;
        }
        if (m_list->isVisible()) {
            row->setVisible(true);
            row->setTouchEnabled(true);
            setTouch(child(row, "btn_open"), true);
        }
        if (auto* label = dynamic_cast<engine::ui::Label*>(child(row, "txt_count"))) {
            label->setText(std::to_string(count));
        }
    }
    // The point lights if at least one row's type is held: counts of 0, 2 and 0 show it, three
    // zeros hide it.
    if (engine::ui::Widget* point = child(m_show, "img_point")) {
        point->setVisible(held);
    }
}

void EndlessChestUI::setExpanded(bool expanded)
{
    m_show->setVisible(!expanded);
    m_show->setTouchEnabled(!expanded);
    m_list->setVisible(expanded);
    m_list->setTouchEnabled(expanded);
    // Runs for both directions, because the buttons inside each part carry touch flags of their
    // own, apart from those of the parts.
    setTouchStates(expanded);
}

// A hidden row's button stays untouchable.
void EndlessChestUI::setTouchStates(bool on)
{
    for (int type : kTypes) {
        engine::ui::Widget* row = getRow(type);
        // A missing row is harmless: child() then returns null and setTouch() ignores it.
        setTouch(child(row, "btn_open"), on && row && row->isVisible());
    }
    setTouch(child(m_show, "btn_show"), !on);
    setTouch(child(m_list, "btn_close"), on);
}

void EndlessChestUI::onShow(engine::Ref*, engine::ui::TouchEventType type)
{
    if (released(type)) {
        setExpanded(true);
    }
}

void EndlessChestUI::onHide(engine::Ref*, engine::ui::TouchEventType type)
{
    if (released(type)) {
        setExpanded(false);
    }
}

// The touched button's tag is the chest type. Nothing here sets the tag, so each "btn_open" must
// already carry its row's type, 1 to 3.
void EndlessChestUI::onOpenChest(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!released(type) || !button) {
        return;
    }
    UIObject* screen = UIManager::shareManager()->showUIById(EndlessOpenChest::kUiId, nullptr);
    // The type can only be handed over once the screen exists; if showUIById() yields no such
    // screen, this step is skipped.
    if (EndlessOpenChest* opening = screenOf<EndlessOpenChest>(screen)) {
        opening->setType(button->getTag(), kEndlessMode);
    }
    if (const char* name = chestName(button->getTag())) {
        Log::sharedLog()->logInfo(3, "%s", name);
    }
}
