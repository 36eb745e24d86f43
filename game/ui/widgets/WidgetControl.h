#pragma once

#include "engine/widgets/Layout.h"

#include <string>

// A reusable panel built from its own layout file and placed inside another screen; anchored
// at its bottom-left corner and sized to its layout.
class WidgetControl : public engine::ui::Layout {
public:
    explicit WidgetControl(const std::string& uiName);
    ~WidgetControl() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual void attachData(engine::Ref* data);
    // The layout file name.
    virtual std::string getUIName();
    virtual engine::ui::Widget* getRootWidget();

protected:
    std::string m_layoutFile;
    engine::ui::Widget* m_rootWidget = nullptr;
    std::string m_uiName;
};
