/*
 * Runs a popup that uploads the player's data file and opens two links taken from the online
 * configuration. A tap on upload leads to uploadFile, which tries the upload and, if the client
 * refuses it, logs in first. Answers come back through onSuccess and onError; a successful login
 * leads into uploadFile again. m_busy is set while a request runs, and pressed then turns away
 * every button, the close button included.
 */
#include "game/city/NewAppNotice.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "game/common/Log.h"
#include "game/common/SystemInfo.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/host/HttpLogin.h"
#include "game/host/InterfaceManager.h"
#include "game/host/OnLineDataManager.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"

namespace {

const int kPlatformDevice = 7;
const char* const kUploadFailed = "Game data upload failed,please try again later.";

engine::ui::Widget* seek(engine::ui::Widget* root, const char* name)
{
    // Accepts a null root, so callers need to check only the result, whether the layout or just
    // one widget is absent.
    return root ? root->seekWidgetByName(name) : nullptr;
}

} // namespace

NewAppNotice* NewAppNotice::create()
{
    auto* notice = new NewAppNotice();
    if (!notice->init()) {
        delete notice;
        return nullptr;
    }
    notice->autorelease();
    return notice;
}

NewAppNotice::NewAppNotice()
    : WidgetLayer("NewAppNotice")
{
    VZLeakUtils::share()->addClass("NewAppNotice");
    m_layoutFile = "notice_new_app.json";
    m_modal = true;
}

NewAppNotice::~NewAppNotice()
{
    VZLeakUtils::share()->removeClass("NewAppNotice");
}

bool NewAppNotice::init()
{
    if (!WidgetLayer::init()) {
        return false;
    }
    OnLineDataManager* online = OnLineDataManager::sharedManager();
    m_newAppUrl = online->getOnlineConfig("new_vesion_url", "");
    m_facebookUrl = online->getOnlineConfig("facebook_url", "");
    bind("btn_close", toucheventselector(NewAppNotice::onClickClose));
    bind("btn_upload", toucheventselector(NewAppNotice::onClickUpload));
    if (!m_newAppUrl.empty()) {
        bind("btn_new_app", toucheventselector(NewAppNotice::onClickNewApp));
    } else {
        // Without an address for the new app the arrow and its button are hidden, and the upload
        // button moves to the arrow's x so that it does not stand beside a gap.
        engine::ui::Widget* upload = seek(m_rootWidget, "btn_upload");
        engine::ui::Widget* arrow = seek(m_rootWidget, "img_to");
        if (upload && arrow) {
            upload->setPositionX(arrow->getPositionX());
        }
        for (const char* name : {"img_to", "btn_new_app"}) {
            if (engine::ui::Widget* widget = seek(m_rootWidget, name)) {
                widget->setVisible(false);
            }
        }
    }
    if (!m_facebookUrl.empty()) {
        bind("btn_facebook", toucheventselector(NewAppNotice::onClickFacebook));
    } else {
        for (const char* name : {"txt_facebook", "btn_facebook"}) {
            if (engine::ui::Widget* widget = seek(m_rootWidget, name)) {
                widget->setVisible(false);
            }
        }
    }
    return true;
}

void NewAppNotice::bind(const char* name, engine::ui::SEL_TouchEvent handler)
{
    // A name that the layout lacks is skipped silently; that button simply gets no handler.
    if (engine::ui::Widget* button = seek(m_rootWidget, name)) {
        button->addTouchEventListener(this, handler);
    }
}

bool NewAppNotice::pressed(engine::ui::TouchEventType type) const
{
    // Checked before the sound, so a locked button stays silent too.
    if (m_busy) {
        return false;
    }
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect("close.mp3", false);
    }
    // Only the end of a touch triggers the action; the begin event just plays the sound, and other
    // events such as a cancelled touch do nothing.
    return type == engine::ui::TOUCH_EVENT_ENDED;
}

void NewAppNotice::onClickClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type)) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

void NewAppNotice::onClickUpload(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type)) {
        // Each tap gets one login of its own. If the flag stayed set from an earlier tap, a
        // session refused later would be reported as a failure without a new login.
        m_loggedIn = false;
        uploadFile();
    }
}

void NewAppNotice::onClickNewApp(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type)) {
        InterfaceManager::openUrl(m_newAppUrl);
    }
}

void NewAppNotice::onClickFacebook(engine::Ref*, engine::ui::TouchEventType type)
{
    if (pressed(type)) {
        InterfaceManager::openUrl(m_facebookUrl);
    }
}

void NewAppNotice::uploadFile()
{
    const std::string path = DataManager::shareDataManager()->getUserData()->getUserDataPath();
    if (path.empty()) {
        Log::sharedLog()->logInfo(3, "数据不存在");
        Toast::showToast("Game data upload failed, it is not exist.");
        return;
    }
    HttpLogin* client = HttpLogin::sharedManager();
    // True means that the request is under way and its answer will come to this popup. False is
    // taken as the lack of a usable session and leads on to the login.
    if (client->uploadData(path, this)) {
        m_busy = true;
        return;
    }
    // A session the login just gave that still does not allow an upload would loop login and
    // upload forever: after one login the failure is reported.
    if (m_loggedIn) {
        failed(1);
        return;
    }
    if (client->logIn(kPlatformDevice, SystemInfo::getDeviceId(), this)) {
        m_busy = true;
    }
}

void NewAppNotice::onSuccess(std::string tag, engine::Dictionary*)
{
    if (tag == HttpLogin::RES_TAG_LOGIN) {
        // Both flags must be set before uploadFile runs. It sets m_busy again when the upload
        // starts, so clearing the flag afterwards would unlock the buttons during the request, and
        // it reads m_loggedIn to avoid a second login.
        m_busy = false;
        m_loggedIn = true;
        uploadFile();
    } else if (tag == HttpLogin::RES_TAG_UPLOAD) {
        m_busy = false;
        // No member is touched after the removal, since this popup may not outlive it.
        UIManager::shareManager()->removeUIByID(kUiId);
        Log::sharedLog()->logInfo(3, "数据上传成功");
        Toast::showToast("Your game data has been successfully uploaded.");
    }
}

void NewAppNotice::onError(std::string tag, std::string, int)
{
    if (tag == HttpLogin::RES_TAG_LOGIN) {
        failed(1);
    } else if (tag == HttpLogin::RES_TAG_UPLOAD) {
        failed(2);
    }
}

// The step goes only to the log: 1 when no usable session was obtained, 2 when the upload itself
// failed. The player sees the same text for both, and clearing m_busy allows another try.
void NewAppNotice::failed(int step)
{
    m_busy = false;
    Log::sharedLog()->logInfo(3, "数据上传失败，请稍后再次尝试 - %d", step);
    Toast::showToast(kUploadFailed);
}
