#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/Widget.h"

#include <string>

namespace engine {
namespace ui {
class TouchGroup;
}
}

// Base of the small account and exit dialogs: swallows every touch at priority 1 while on stage
// and holds its layout in a touch group, centred on the dialog's anchor by the layout's panel
// "LAY_DiBanSize" (whose size becomes the dialog's).
class CityDialog : public engine::Layer {
public:
    explicit CityDialog(const char* className);
    ~CityDialog() override;

    bool ccTouchBegan(engine::Touch* touch, engine::TouchEvent* event) override;

    virtual engine::ui::TouchGroup* getUiLayer() const { return m_uiLayer; }
    virtual void setUiLayer(engine::ui::TouchGroup* layer) { m_uiLayer = layer; }

protected:
    // Loads the layout; false when it cannot be read.
    bool loadLayout(const std::string& file);
    engine::ui::Widget* widget(const std::string& name) const;
    // The named widget calls the handler on its touches; nothing without the widget.
    engine::ui::Widget* bind(const std::string& name, engine::ui::SEL_TouchEvent handler);
    // The named label shows the localised text of the key.
    void showText(const std::string& name, const std::string& key);
    static void playEffect(const char* file);

    engine::ui::TouchGroup* m_uiLayer = nullptr;

private:
    std::string m_className;
};
