#include "game/ui/screens/PlaceholderUI.h"

#include "game/common/VZLeakUtils.h"
#include "game/ui/screens/PlaceholderLayer.h"

PlaceholderUI* PlaceholderUI::create(const UIIdEntry& entry)
{
    PlaceholderUI* ui = new PlaceholderUI(entry);
    // Autorelease comes only after init() succeeds, which is why a failed wrapper can be deleted
    // directly here.
    if (!ui->init()) {
        delete ui;
        return nullptr;
    }
    ui->autorelease();
    return ui;
}

PlaceholderUI::PlaceholderUI(const UIIdEntry& entry)
    : m_screen(PlaceholderLayer::create(entry.screen, entry.id)), m_backKey(entry.backKey)
{
    VZLeakUtils::share()->addClass("PlaceholderUI");
    placeScreen(m_screen, entry.placed);
}

PlaceholderUI::~PlaceholderUI() { VZLeakUtils::share()->removeClass("PlaceholderUI"); }

// A placeholder never runs a purchase, so only a refusing row refuses.
bool PlaceholderUI::supportBackKey() { return m_backKey != UIBackKey::No; }
