#pragma once

#include "engine/base/Size.h"
#include "engine/ext/Control.h"
#include "engine/scene/Layer.h"
#include "game/ui/views/VZTableViewDataSource.h"
#include "game/ui/views/VZTableViewDelegate.h"

#include <map>
#include <string>
#include <vector>

class VZTableView;

// The common part of the three activity screens (welfare, notice board, events): an 876 x 507
// frame with a transparent panel that holds the current tab, a close button, and a vertical list
// of tab buttons, each with the badge of its tab. A press on a tab button makes it current and
// draws it.
class ActivityTabLayer : public engine::Layer, public VZTableViewDelegate, public VZTableViewDataSource {
public:
    static constexpr int kTabTableTag = 100000;
    static constexpr int kBadgeTag = 100;
    static const engine::Size kTabCellSize;

    // An empty cell node of a list (VZTableView places cells by their centre).
    static engine::Node* listCell(const engine::Size& size);

    // Rebuilds the panel for the current tab.
    virtual void drawView(const std::string& timeStr, int value) = 0;
    void onSelect(engine::Ref* sender, engine::ControlEvent event);
    // Each tab button shows its badge while the badge is on.
    void updateRedPointStatus();
    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;
    void onExit() override;
    // "EVENT_NETWORK_CONNNECT_TINE_OUT": a wait for this screen timed out, so it closes.
    void onNetworkConnectEvent(engine::Ref* object);

    int getCurrentTab() const { return m_currentTab; }
    void setCurrentTab(int tab) { m_currentTab = tab; }
    void setPreviousTab(int tab) { m_previousTab = tab; }
    const std::vector<int>& getTabs() const { return m_tabs; }
    VZTableView* getTabTable() const { return m_tabTable; }
    engine::Node* getPanel() const { return m_panel; }

protected:
    ~ActivityTabLayer() override;
    // Claims every touch at the priority.
    void takeTouches(int priority);
    // The screen of this UI id closes when a host wait for it times out.
    void closeOnWaitTimeOut(int uiId);
    // The light frames "action_light2.plist", taken out of the cache again with the screen.
    void loadLightFrames();
    // Sizes the screen, adds the panel and the close button at (panel width - 50, panel height - 40).
    void buildFrame(const engine::Size& panel, engine::SEL_CCControlHandler onClose, int closePriority);
    // The tab list at a place; its buttons take touches at the priority.
    void addTabTable(const engine::Size& size, const engine::Point& position, int priority);
    void reloadTabs();
    bool isTabTable(VZTableView* table) const { return table == m_tabTable; }
    // The cell of the tab at a list index (the current tab's button disabled), remembered for its badge.
    engine::Node* tabCellAt(int index);
    // The language key of a tab's title and the badge id of a tab.
    virtual const char* tabTitle(int tab) const = 0;
    virtual int badgeOf(int tab) const = 0;
    // The badge of the tab left is marked as the screen's rule says; the current tab becomes the previous.
    virtual void updateStatus() = 0;

    std::vector<int> m_tabs;
    int m_currentTab = 0;
    int m_previousTab = 0;
    engine::Node* m_panel = nullptr;
    VZTableView* m_tabTable = nullptr;

private:
    int m_uiId = 0;
    bool m_lightFrames = false;
    int m_tabPriority = 0;
    std::map<int, engine::Node*> m_tabCells;
};
