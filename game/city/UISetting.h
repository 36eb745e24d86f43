/*
 * Declares a tabbed dialog whose widgets come from a layout file and are looked up once, in
 * init(). The tab constants, the tags on the tab buttons and the order of m_arrayobj form one
 * numbering, which onTagChange relies on. The touch handlers receive every phase of a touch and
 * pick the one they act on themselves.
 */
#pragma once

#include "engine/widgets/TextField.h"
#include "game/city/CityDialog.h"

namespace engine {
class Array;
}

// The settings screen (UI 220): tabs for the cloud store (the player id, save and restore),
// customer service (e-mail, official page, social page) and gift codes. It opens on the cloud tab.
class UISetting : public CityDialog {
public:
    static const int kUiId = 220;
    // These values are both widget tags and indexes into m_arrayobj, so they must run from 0
    // without gaps and match the order in which init() adds the panels.
    static constexpr int kCloudTab = 0;
    static constexpr int kServicesTab = 1;
    static constexpr int kCdkTab = 2;

    static UISetting* create();

    UISetting();
    ~UISetting() override;
    bool init() override;

    virtual engine::ui::Widget* getBtnCloud() const { return m_btnCloud; }
    virtual engine::ui::Widget* getBtnSave() const { return m_btnSave; }
    virtual engine::ui::Widget* getBtnRecover() const { return m_btnRecover; }
    virtual engine::ui::Widget* getBtnServices() const { return m_btnServices; }
    virtual engine::ui::Widget* getBtnCdk() const { return m_btnCdk; }
    virtual engine::ui::Widget* getBtok() const { return m_btok; }
    virtual engine::ui::Widget* getBtClose() const { return m_btClose; }
    virtual engine::ui::Widget* getLayCdk() const { return m_layCdk; }
    virtual engine::ui::Widget* getLayServices() const { return m_layServices; }
    virtual engine::ui::Widget* getLayCloud() const { return m_layCloud; }
    virtual engine::ui::TextField* getText() const { return m_text; }
    virtual engine::Array* getArrayobj() const { return m_arrayobj; }

    void onBtnTag(engine::Ref* sender, engine::ui::TouchEventType type);
    // Shows the panel that belongs to the tab and makes only that panel's controls touchable. A
    // null tab leaves every panel hidden.
    void onTagChange(engine::ui::Widget* tab);
    void onBtnCloudSave(engine::Ref* sender, engine::ui::TouchEventType type);
    void onBtnCloudRecover(engine::Ref* sender, engine::ui::TouchEventType type);
    void onBtnEmail(engine::Ref* sender, engine::ui::TouchEventType type);
    void onBtnOffcial(engine::Ref* sender, engine::ui::TouchEventType type);
    void onBtnFacebook(engine::Ref* sender, engine::ui::TouchEventType type);
    void onBtnCDK(engine::Ref* sender, engine::ui::TouchEventType type);
    void onClose(engine::Ref* sender, engine::ui::TouchEventType type);
    void textFieldEvent(engine::Ref* sender, engine::ui::TextFiledEventType type);

    // The social page's address, a setting of the build.
    static const char* const kSocialPage;

private:
    // Plays the click as a touch begins; true when it ended.
    static bool clicked(engine::ui::TouchEventType type);
    // Ignores a null control, so a widget absent from the layout needs no check at the call.
    void setTouchable(engine::ui::Widget* control, bool on);

    engine::ui::Widget* m_btnCloud = nullptr;
    engine::ui::Widget* m_btnSave = nullptr;
    engine::ui::Widget* m_btnRecover = nullptr;
    engine::ui::Widget* m_btnServices = nullptr;
    engine::ui::Widget* m_btnCdk = nullptr;
    // Confirms the gift code; touchable only while that tab is open.
    engine::ui::Widget* m_btok = nullptr;
    engine::ui::Widget* m_btClose = nullptr;
    engine::ui::Widget* m_layCdk = nullptr;
    engine::ui::Widget* m_layServices = nullptr;
    engine::ui::Widget* m_layCloud = nullptr;
    // Null when the layout has no matching text field, in which case onBtnCDK does nothing.
    engine::ui::TextField* m_text = nullptr;
    // The panels in tab order. Retained by init() and released by the destructor; null until
    // init() has loaded the layout.
    engine::Array* m_arrayobj = nullptr;
    engine::ui::Widget* m_btnEmail = nullptr;
    engine::ui::Widget* m_btnOffcial = nullptr;
    engine::ui::Widget* m_btnFacebook = nullptr;
};
