#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "game/ui/screens/UIIdTable.h"

namespace engine {
class Invocation;
} // namespace engine

// Base of every screen wrapper: the UI id the registry knows it by, a window-sized layer that
// carries the screen, a count of the partner screens hiding it and a close listener.
class UIObject : public engine::Ref {
public:
    UIObject();
    ~UIObject() override;

    virtual unsigned int getUiId();
    virtual void setUiId(unsigned int id);
    virtual engine::Layer* getLayer();
    virtual void setLayer(engine::Layer* layer);
    virtual int getHideCount();
    virtual void setHideCount(int count);
    virtual engine::Invocation* getOnCloseListener();
    virtual void setOnCloseListener(engine::Invocation* listener);
    virtual bool init();
    virtual void tick(float dt);
    // Invokes the close listener with this wrapper.
    virtual void onCloseUi();
    virtual void refreshUi();
    virtual bool supportBackKey();

    // Hiding nests: each hide raises the count, each show lowers it, and the layer shows again
    // only when the count is back to 0.
    void setVisible(bool visible);

protected:
    // Places a freshly created screen on the wrapper's layer as the id table's column says.
    void placeScreen(engine::Node* screen, UIPlacement placement);

private:
    unsigned int m_uiId = 0;
    engine::Layer* m_layer = nullptr;
    int m_hideCount = 0;
    engine::Invocation* m_onCloseListener = nullptr;
};

// The screen a wrapper carries, when it is of the type asked for (none for a placeholder).
template <typename Screen>
Screen* screenOf(UIObject* ui)
{
    if (!ui || !ui->getLayer()) {
        return nullptr;
    }
    for (engine::Node* child : ui->getLayer()->getChildren()) {
        if (Screen* screen = dynamic_cast<Screen*>(child)) {
            return screen;
        }
    }
    return nullptr;
}
