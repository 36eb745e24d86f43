#pragma once

#include "game/ui/tabs/TabHeaderDelegate.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

// Base of the pages of a tabbed screen: a layout screen that holds one data object and redraws
// from it, at once when it is in the scene, otherwise when it next enters.
class TabLayer : public WidgetLayer, public TabHeaderDelegate {
public:
    explicit TabLayer(const std::string& uiName);
    ~TabLayer() override;

    void onEnter() override;

    virtual void updateData(engine::Ref* data);
    // Whether the screen remembers this page as its last tab.
    virtual bool supportRember();
    // Redraws from the data; here it only clears the pending refresh.
    virtual void refreshData(engine::Ref* data);
    virtual engine::Ref* getObjData();
    virtual void setObjData(engine::Ref* data);

    bool isRefreshPending() const { return m_refreshPending; }

protected:
    bool m_refreshPending = true;

private:
    engine::Ref* m_objData = nullptr;
};
