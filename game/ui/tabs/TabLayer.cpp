/*
 * Stores a tab page's data object and times its redraw through m_refreshPending. An override of
 * refreshData has to clear that flag, itself or through this base, or each later onEnter with data
 * redraws again.
 */
#include "game/ui/tabs/TabLayer.h"

TabLayer::TabLayer(const std::string& uiName)
    : WidgetLayer(uiName)
{
}

TabLayer::~TabLayer()
{
    if (m_objData) {
        m_objData->release();
    }
}

void TabLayer::onEnter()
{
    WidgetLayer::onEnter();
    if (m_refreshPending && m_objData) {
        refreshData(m_objData);
    }
}

void TabLayer::updateData(engine::Ref* data)
{
    setObjData(data);
    if (isRunning()) {
        refreshData(data);
    } else {
        m_refreshPending = true;
    }
}

bool TabLayer::supportRember()
{
    return true;
}

void TabLayer::refreshData(engine::Ref*)
{
    m_refreshPending = false;
}

engine::Ref* TabLayer::getObjData()
{
    return m_objData;
}

void TabLayer::setObjData(engine::Ref* data)
{
    engine::assignRetained(m_objData, data);
}
