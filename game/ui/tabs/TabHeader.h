#pragma once

#include "engine/widgets/Widget.h"
#include "game/ui/screens/UIObject.h"

namespace engine {
class Array;
namespace ui {
class Button;
}
}

class TabHeaderDelegate;

// The strip of tab buttons and the selected index; the delegate is asked before a change.
class TabHeader : public UIObject {
public:
    static TabHeader* create();

    TabHeader();
    ~TabHeader() override;

    bool init(TabHeaderDelegate* delegate);
    bool addTab(engine::ui::Button* button);
    bool removeTab(engine::ui::Button* button);
    bool selectTab(int index);
    void clickTab(engine::Ref* sender, engine::ui::TouchEventType type);

    int getSelectedIndex() const { return m_selected; }
    engine::Array* getTabs() const { return m_tabs; }

private:
    engine::ui::Button* tabAt(int index) const;
    // Keeps the old tab focused and returns the refused one to its normal look.
    bool refuse(engine::ui::Button* old, engine::ui::Button* refused);

    engine::Array* m_tabs = nullptr;
    TabHeaderDelegate* m_delegate = nullptr;
    int m_selected = -1;
};
