/*
 * Loads a JSON layout during init and hangs it under the panel itself. The constructor leaves
 * m_layoutFile empty, so a derived class must fill it before init runs. With no file, or when
 * loading gives nothing, init still succeeds and the root widget stays null.
 */
#include "game/ui/widgets/WidgetControl.h"

#include "engine/widgets/LayoutReader.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/WidgetUtils.h"

WidgetControl::WidgetControl(const std::string& uiName)
    : m_uiName(uiName)
{
    // The destructor removes the same name, so m_uiName must not change during the panel's life.
    VZLeakUtils::share()->addClass(m_uiName);
}

WidgetControl::~WidgetControl()
{
    VZLeakUtils::share()->removeClass(m_uiName);
}

bool WidgetControl::init()
{
    if (!engine::ui::Layout::init()) {
        return false;
    }
    if (!m_layoutFile.empty()) {
        m_rootWidget = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(m_layoutFile);
        if (m_rootWidget) {
            addChild(m_rootWidget);
            setSize(m_rootWidget->getContentSize());
            WidgetUtils::translateChild(m_rootWidget);
        }
    }
    setAnchorPoint(engine::Point(0, 0));
    return true;
}

void WidgetControl::onEnter()
{
    engine::ui::Layout::onEnter();
}

void WidgetControl::onExit()
{
    engine::ui::Layout::onExit();
}

void WidgetControl::attachData(engine::Ref*) {}

std::string WidgetControl::getUIName()
{
    return m_layoutFile;
}

engine::ui::Widget* WidgetControl::getRootWidget()
{
    return m_rootWidget;
}
