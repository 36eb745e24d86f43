/*
 * Runs a three-tab settings dialog in which a tab's tag is also the index of its panel in
 * m_arrayobj. init() binds the widgets, fills that array and then calls onTagChange, which the tab
 * buttons use later as well; it resets everything before it opens one tab. Saving, restoring and
 * redeeming a code each hand over to InterfaceManager and then close the screen, while the e-mail
 * and page buttons leave it open.
 */
#include "game/city/UISetting.h"

#include "engine/base/Array.h"
#include "engine/widgets/Button.h"
#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/UIManager.h"

namespace {

const char* const kTabNormal = "daily/ui_daily_BTN02.png";
const char* const kTabSelected = "daily/ui_daily_BTN01.png";

// A null tab, or a widget that is not a Button, fails the cast and is left as it is.
void setTabPicture(engine::ui::Widget* tab, const char* picture)
{
    if (auto* button = dynamic_cast<engine::ui::Button*>(tab)) {
        button->loadTextureNormal(picture);
    }
}

} // namespace

const char* const UISetting::kSocialPage = "https://www.facebook.com/quovarent";

UISetting* UISetting::create()
{
    auto* dialog = new UISetting();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

UISetting::UISetting()
    : CityDialog("UISetting")
{
}

// Balances the retain in init(). The check covers a dialog deleted after a failed init(), when the
// array was never made.
UISetting::~UISetting()
{
    if (m_arrayobj) {
        m_arrayobj->release();
    }
}

bool UISetting::init()
{
    if (!engine::Layer::init() || !loadLayout("newRes/ui/UI_setting.json")) {
        return false;
    }
    // Each row holds a reference to a member pointer, so the loop below stores the bound widget
    // straight into m_btnCloud, m_btnServices or m_btnCdk.
    const struct {
        const char* name;
        int tag;
        engine::ui::Widget*& widget;
    } tabs[] = {{"BTN_cloud", kCloudTab, m_btnCloud}, {"BTN_services", kServicesTab, m_btnServices},
                {"BTN_cdk", kCdkTab, m_btnCdk}};
    for (const auto& tab : tabs) {
        tab.widget = bind(tab.name, toucheventselector(UISetting::onBtnTag));
        if (tab.widget) {
            tab.widget->setTag(tab.tag);
        }
    }
    m_btnSave = bind("BTN_save", toucheventselector(UISetting::onBtnCloudSave));
    m_btnRecover = bind("BTN_recover", toucheventselector(UISetting::onBtnCloudRecover));
    m_btClose = bind("BTN_close", toucheventselector(UISetting::onClose));
    m_btok = bind("BTN_ok", toucheventselector(UISetting::onBtnCDK));
    m_btnEmail = bind("BTN_email", toucheventselector(UISetting::onBtnEmail));
    m_btnOffcial = bind("BTN_offcial", toucheventselector(UISetting::onBtnOffcial));
    m_btnFacebook = bind("BTN_facebook", toucheventselector(UISetting::onBtnFacebook));
    m_layCloud = widget("LAY_cloud");
    m_layServices = widget("LAY_services");
    m_layCdk = widget("LAY_CDK");
    // By cocos2d convention create() returns an autoreleased array, so it is retained to outlive
    // the current frame.
    m_arrayobj = engine::Array::create();
    m_arrayobj->retain();
    // The order must follow kCloudTab, kServicesTab and kCdkTab, because onTagChange looks panels
    // up by tag. The layout needs all three panels, since a skipped one would move the later ones
    // down an index.
    for (engine::ui::Widget* panel : {m_layCloud, m_layServices, m_layCdk}) {
        if (panel) {
            m_arrayobj->addObject(panel);
        }
    }
    // Stays null if the layout has no TextField of that name; the code that uses m_text checks for
    // this.
    m_text = dynamic_cast<engine::ui::TextField*>(widget("TEXTFIELD_cdk"));
    if (m_text) {
        m_text->setFontName("Arial");
        m_text->addEventListenerTextField(this, textfieldeventselector(UISetting::textFieldEvent));
    }
    const std::pair<const char*, const char*> texts[] = {
        {"LAB_tip_1", "玩家ID："}, {"LAB_tip_3", "只限本设备恢复数据"}, {"LAB_save", "保存数据"},
        {"LAB_recover", "恢复数据"}, {"LAB_ok", "确定"}, {"LAB_services", "客服"},
        {"LAB_cloud", "云存储"}, {"LAB_sdk_shuru", "请输入兑换码"},
    };
    for (const auto& text : texts) {
        showText(text.first, text.second);
    }
    // The id is known only at run time, so it is set apart from the fixed texts above.
    showText("LAB_tip_2", InterfaceManager::getUnid());
    // Must come after the array, the buttons and the text field are set up, because onTagChange
    // works on all of them.
    onTagChange(m_btnCloud);
    return true;
}

// The sound comes at the start of the touch, so it is heard even if the touch is then cancelled;
// the caller acts only on the true returned at the end.
bool UISetting::clicked(engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("click.mp3");
    }
    return type == engine::ui::TOUCH_EVENT_ENDED;
}

void UISetting::setTouchable(engine::ui::Widget* control, bool on)
{
    if (control) {
        control->setTouchEnabled(on);
    }
}

void UISetting::onBtnTag(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        playEffect("click.mp3");
        onTagChange(dynamic_cast<engine::ui::Widget*>(sender));
    }
}

// Works from a clean slate: all panels hidden, all tab controls untouchable, all tabs in their
// normal picture. Then one tab is opened. With tag 1, LAY_services is shown and the e-mail,
// official and social buttons take touches, while save, restore and the code field stay off.
void UISetting::onTagChange(engine::ui::Widget* tab)
{
    for (engine::Ref* panel : *m_arrayobj) {
        static_cast<engine::ui::Widget*>(panel)->setVisible(false);
    }
    // The text field is cast to Widget because the elements of a braced list in a range loop must
    // share one type.
    for (engine::ui::Widget* control : {m_btok, m_btnSave, m_btnRecover, static_cast<engine::ui::Widget*>(m_text),
                                        m_btnEmail, m_btnOffcial, m_btnFacebook}) {
        setTouchable(control, false);
    }
    for (engine::ui::Widget* button : {m_btnCloud, m_btnServices, m_btnCdk}) {
        setTabPicture(button, kTabNormal);
    }
    // A null tab or a tag outside the array ends here with no panel shown. The negative check
    // matters because the cast to unsigned below would turn -1 into a huge index.
    if (!tab || tab->getTag() < 0 || tab->getTag() >= static_cast<int>(m_arrayobj->count())) {
        return;
    }
    static_cast<engine::ui::Widget*>(m_arrayobj->objectAtIndex(static_cast<unsigned int>(tab->getTag())))->setVisible(true);
    setTabPicture(tab, kTabSelected);
    if (tab->getTag() == kCloudTab) {
        setTouchable(m_btnSave, true);
        setTouchable(m_btnRecover, true);
    } else if (tab->getTag() == kServicesTab) {
        setTouchable(m_btnEmail, true);
        setTouchable(m_btnOffcial, true);
        setTouchable(m_btnFacebook, true);
    } else {
        // The bounds check leaves only the gift code tab for this branch.
        setTouchable(m_btok, true);
        setTouchable(m_text, true);
    }
}

void UISetting::onBtnCloudSave(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        playEffect("click.mp3");
        InterfaceManager::uploadStore();
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

// Mirrors onBtnCloudSave, but asks the host to load the stored save instead of sending one.
void UISetting::onBtnCloudRecover(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        playEffect("click.mp3");
        InterfaceManager::reloadStore();
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

void UISetting::onBtnEmail(engine::Ref*, engine::ui::TouchEventType type)
{
    if (clicked(type)) {
        InterfaceManager::sendEmail(readGameJson("mail_to"));
    }
}

void UISetting::onBtnOffcial(engine::Ref*, engine::ui::TouchEventType type)
{
    if (clicked(type)) {
        InterfaceManager::openUrl(readGameJson("offcial_url"));
    }
}

void UISetting::onBtnFacebook(engine::Ref*, engine::ui::TouchEventType type)
{
    if (clicked(type)) {
        InterfaceManager::openUrl(kSocialPage);
    }
}

// With an empty field the press is ignored silently and the screen stays open. Otherwise the code
// is passed on as typed, and it is read before the screen is removed.
void UISetting::onBtnCDK(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type != engine::ui::TOUCH_EVENT_ENDED || !m_text || m_text->getStringValue().empty()) {
        return;
    }
    playEffect("click.mp3");
    InterfaceManager::useCdkey(m_text->getStringValue());
    UIManager::shareManager()->removeUIByID(kUiId);
}

// The sound plays on the press, the removal waits for the release.
void UISetting::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("close.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

// Logs the keyboard coming and going; other field events are ignored. With "ABC123" in the field,
// the closing entry is "输入6 chars".
void UISetting::textFieldEvent(engine::Ref*, engine::ui::TextFiledEventType type)
{
    if (type == engine::ui::TEXTFIELD_EVENT_ATTACH_WITH_IME) {
        Log::sharedLog()->logInfo(3, "attach with IME%s", "");
    } else if (type == engine::ui::TEXTFIELD_EVENT_DETACH_WITH_IME && m_text) {
        // A gift code is redeemable by whoever reads it: only its length goes to the log.
        Log::sharedLog()->logInfo(3, "输入%s", (std::to_string(m_text->getStringValue().size()) + " chars").c_str());
    }
}
