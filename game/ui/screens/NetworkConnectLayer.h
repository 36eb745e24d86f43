#pragma once

#include "game/ui/widgets/WidgetLayer.h"

namespace engine {
namespace ui {
class Label;
}
}

// The modal connecting overlay (UI 500) over a round trip to the host or a server. It counts
// down whole seconds; at 0 it closes, posts "EVENT_NETWORK_CONNNECT_TINE_OUT" with the waiting
// caller's object and shows the error toast.
class NetworkConnectLayer : public WidgetLayer {
public:
    static const int kUiId = 500;
    static const int kSeconds = 3;

    static NetworkConnectLayer* create();
    // Opens the overlay for the object; false when a new overlay started its countdown, the show
    // flag otherwise (no object, the flag false, or the overlay already open).
    static bool showNetworkConnectLayer(engine::Ref* object, bool show);
    static void hideNetworkConnectLayer(bool success, bool notify, bool showError);
    static void showErrorMessage();

    NetworkConnectLayer();
    bool init() override;
    void onExit() override;

    using WidgetLayer::attachData;
    void attachData(engine::Ref* object, int seconds);
    void notifyEvent();
    void stopSchedule();
    void scheduleTimePass(float dt);

    int getSeconds() const { return m_seconds; }
    engine::ui::Label* getTimeLabel() const { return m_time; }

private:
    engine::ui::Label* m_time = nullptr;
    int m_seconds = 0;
};
