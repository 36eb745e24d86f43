#pragma once

#include "engine/widgets/Widget.h"
#include "game/host/HTTPResult.h"
#include "game/ui/widgets/WidgetLayer.h"

#include <string>

// The new-version notice (UI 503): invites the player to upload the save to the player-data
// server before moving to the new app, with buttons to the new app's store page and the social
// page. Without a session the upload logs in first, once.
class NewAppNotice : public WidgetLayer, public HTTPResult {
public:
    static const int kUiId = 503;

    static NewAppNotice* create();

    NewAppNotice();
    ~NewAppNotice() override;
    bool init() override;

    void onClickClose(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickUpload(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickNewApp(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClickFacebook(engine::Ref* sender, engine::ui::TouchEventType type);
    void uploadFile();

    void onSuccess(std::string tag, engine::Dictionary* data) override;
    void onError(std::string tag, std::string message, int code) override;

    bool isBusy() const { return m_busy; }

private:
    // Plays the close sound as a touch begins; true when the touch ended and no request runs.
    bool pressed(engine::ui::TouchEventType type) const;
    void failed(int step);
    void bind(const char* name, engine::ui::SEL_TouchEvent handler);

    std::string m_facebookUrl;
    std::string m_newAppUrl;
    bool m_busy = false;
    // The login this popup asked for has succeeded: an upload that still finds no session fails.
    bool m_loggedIn = false;
};
