/*
 * Covers the game with a modal overlay that counts down while a caller waits for an answer.
 * showNetworkConnectLayer() opens it through UIManager and attachData() starts the one-second
 * timer. The wait ends either from outside through hideNetworkConnectLayer() or when
 * scheduleTimePass() reaches 0. The caller's object is kept as the user object, so that a time-out
 * notification can carry it.
 */
#include "game/ui/screens/NetworkConnectLayer.h"

#include "engine/base/Color4B.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/Label.h"
#include "game/common/VZLanguage.h"
#include "game/ui/screens/NetworkConnectUI.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"

#include <string>

namespace {

const char* const kTimeOut = "EVENT_NETWORK_CONNNECT_TINE_OUT";
const uint8_t kDimOpacity = 128;

// Null when UI 500 is not open or its wrapper has another type.
NetworkConnectLayer* openOverlay()
{
    auto* ui = dynamic_cast<NetworkConnectUI*>(UIManager::shareManager()->getUIObject(NetworkConnectLayer::kUiId));
    return ui ? ui->getScreen() : nullptr;
}

} // namespace

NetworkConnectLayer* NetworkConnectLayer::create()
{
    return engine::createWithInit<NetworkConnectLayer>();
}

// A call with show false also answers false, so that answer alone does not prove that a countdown
// started.
bool NetworkConnectLayer::showNetworkConnectLayer(engine::Ref* object, bool show)
{
    if (!object || !show) {
        return show;
    }
    auto* ui = dynamic_cast<NetworkConnectUI*>(UIManager::shareManager()->showUIById(kUiId, nullptr));
    if (!ui) {
        return show;
    }
    ui->getScreen()->attachData(object, kSeconds);
    return false;
}

void NetworkConnectLayer::hideNetworkConnectLayer(bool success, bool notify, bool showError)
{
    UIManager* manager = UIManager::shareManager();
    // With the overlay already gone nothing is posted or shown, so a late failure after the
    // time-out is not reported a second time.
    if (!manager->hasUIObject(kUiId)) {
        return;
    }
    // notify and showError count only for a failure; on success the overlay just closes.
    if (!success) {
        NetworkConnectLayer* overlay = openOverlay();
        if (notify && overlay) {
            // Has to come before the removal below, because the overlay holds the object that the
            // notification carries.
            overlay->notifyEvent();
        }
        if (showError) {
            showErrorMessage();
        }
    }
    manager->removeUIByID(kUiId);
}

void NetworkConnectLayer::showErrorMessage()
{
    Toast::showToast(VZLanguage::share()->getStringFrom("410", "网络连接失败").c_str());
}

NetworkConnectLayer::NetworkConnectLayer()
    : WidgetLayer("NetworkConnectLayer")
{
    m_layoutFile = "NetworkConnecting.json";
    m_modal = true;
    m_layoutTouchPriority = -1;
}

bool NetworkConnectLayer::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    m_time = dynamic_cast<engine::ui::Label*>(m_rootWidget->seekWidgetByName("txt_time"));
    if (m_time) {
        m_time->setText("");
    }
    // The order -1 puts the dimming colour behind the layout's widgets; 128 of 255 makes it about
    // half opaque.
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity)), -1);
    return true;
}

void NetworkConnectLayer::onExit()
{
    // Ends the countdown whichever way the overlay leaves the scene.
    stopSchedule();
    WidgetLayer::onExit();
}

void NetworkConnectLayer::attachData(engine::Ref* object, int seconds)
{
    // Drops a running countdown first, so a second call starts a full new one instead of
    // continuing the old.
    stopSchedule();
    if (m_time) {
        m_time->setText("");
    }
    m_seconds = seconds;
    setUserObject(object);
    if (m_time) {
        m_time->setText(std::to_string(m_seconds));
    }
    // The first tick comes a second after the start value appears: 3 is shown at once, then 2, 1
    // and 0.
    schedule(schedule_selector(NetworkConnectLayer::scheduleTimePass), 1.0f);
}

void NetworkConnectLayer::notifyEvent()
{
    engine::NotificationCenter::getInstance()->postNotification(kTimeOut, getUserObject());
}

void NetworkConnectLayer::stopSchedule()
{
    // Also called when no timer runs, as on the first attachData().
    unschedule(schedule_selector(NetworkConnectLayer::scheduleTimePass));
}

void NetworkConnectLayer::scheduleTimePass(float)
{
    --m_seconds;
    if (m_time) {
        m_time->setText(std::to_string(m_seconds));
    }
    if (m_seconds > 0) {
        return;
    }
    // The timer stops before the listeners hear of the time-out. The notification needs the user
    // object, so it goes out before the removal; the calls after it use no member of this object.
    stopSchedule();
    notifyEvent();
    showErrorMessage();
    UIManager::shareManager()->removeUIByID(kUiId);
}
