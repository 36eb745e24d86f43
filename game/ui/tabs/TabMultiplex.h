#pragma once

#include "game/ui/widgets/LayerMultiplexEx.h"
#include "game/ui/tabs/TabHeaderDelegate.h"

#include <string>

namespace engine {
class Node;
}

class TabHeader;
class TabLayer;

// The page stack of a tabbed screen. Each tab button carries its page; the last selected tab of
// each screen is kept in the settings store under the screen's UI name.
class TabMultiplex : public LayerMultiplexEx, public TabHeaderDelegate {
public:
    // With a placeholder, the stack takes its place in the layout.
    static TabMultiplex* create(const std::string& uiName, bool touchLog, engine::Node* placeholder);

    TabMultiplex(const std::string& uiName, bool touchLog);
    ~TabMultiplex() override;
    bool init(engine::Node* placeholder);

    bool checkUnselectTab(engine::ui::Button* button) override;
    bool checkSelectTab(engine::ui::Button* button) override;
    void onSelectTab(engine::ui::Button* button, int index) override;
    void onUnselectTab(engine::ui::Button* button, int index) override;
    virtual void updateData(engine::Ref* data);
    virtual bool selectTab(int index);
    virtual void selectLastTab();

    bool addLayer(engine::ui::Button* button, TabLayer* page);
    TabHeader* getTabHeader() const { return m_header; }

private:
    TabHeader* m_header;
};
