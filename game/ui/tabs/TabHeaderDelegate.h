#pragma once

namespace engine {
namespace ui {
class Button;
}
}

// Asked by a tab header before its selection changes, and told after.
class TabHeaderDelegate {
public:
    virtual ~TabHeaderDelegate() = default;
    virtual bool checkUnselectTab(engine::ui::Button*) { return true; }
    virtual bool checkSelectTab(engine::ui::Button*) { return true; }
    virtual void onSelectTab(engine::ui::Button*, int) {}
    virtual void onUnselectTab(engine::ui::Button*, int) {}
};
