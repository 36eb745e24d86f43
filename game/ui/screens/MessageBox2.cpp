/*
 * Turns a dictionary of texts, a button sum and a delegate into a modal question box. Callers fill
 * the dictionary with the free setters first; create() then hands it to init(), which reads it
 * once while the box is built. Setters and box meet only through the shared key constants, so both
 * sides have to keep using the same ones. A finished press goes to the delegate, whose answer
 * decides whether the box is removed.
 */
#include "game/ui/screens/MessageBox2.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/common/VZLanguage.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

namespace {

const char* const kTitle = "txt_title";
const char* const kMessage = "txt_message";
const char* const kButtons = "MSG_BTNS_KEY";
const char* const kDelegate = "MSG_BTN_DEL";
const char* const kActionId = "MSG_ACTION_ID";
// Each number serves twice: as a bit in the sum stored under kButtons and as the tag of the button
// widget in the layout.
const int kNumbers[] = {MSG_BTN_1, MSG_BTN_2, MSG_BTN_4, MSG_BTN_8};

std::string buttonKey(int number)
{
    // Button 4, for example, keeps its caption under "txt_4"; setBtnTxt() writes that key and
    // setupButton() reads it.
    return "txt_" + std::to_string(number);
}

const engine::String* textOf(engine::Dictionary* data, const std::string& key)
{
    // An absent key and a value of another type both give null, so callers treat them alike.
    return dynamic_cast<const engine::String*>(data->objectForKey(key));
}

bool storeText(engine::Dictionary* data, const std::string& key, const std::string& text, bool translate)
{
    if (!data) {
        return false;
    }
    // With translate set, the text is a language key to look up; otherwise it is stored as it
    // stands. An empty text is stored too and still answers true.
    data->setObject(engine::String::create(translate ? VZLanguage::share()->getString(text) : text), key);
    return true;
}

void showText(engine::ui::Widget* parent, const char* name, const engine::String* text)
{
    auto* label = parent ? dynamic_cast<engine::ui::Label*>(parent->seekWidgetByName(name)) : nullptr;
    // A null text leaves whatever the layout file put in the label, while an empty one overwrites
    // it.
    if (label && text) {
        label->setText(text->getString());
    }
}

} // namespace

MessageBox2* MessageBox2::create(engine::Ref* object)
{
    // The cast also gives null for a null object, so one test refuses both that and a wrong type.
    auto* data = dynamic_cast<engine::Dictionary*>(object);
    return data ? engine::createWithInit<MessageBox2>(data) : nullptr;
}

MessageBox2::MessageBox2()
    : WidgetLayer("MessageBox2")
{
    m_layoutFile = "message_box.json";
    m_modal = true;
    m_layoutTouchPriority = 1;
}

MessageBox2::~MessageBox2()
{
    // Gives back the reference taken in takeDelegate(). m_delegate points at the same object and
    // holds no reference of its own.
    if (m_delegateObject) {
        m_delegateObject->release();
    }
}

bool MessageBox2::init(engine::Dictionary* data)
{
    if (!WidgetLayer::init()) {
        return false;
    }
    showText(m_rootWidget, kTitle, textOf(data, kTitle));
    showText(m_rootWidget, kMessage, textOf(data, kMessage));
    // Without a stored sum the value is 0, which hides the four buttons.
    auto* shown = dynamic_cast<engine::Integer*>(data->objectForKey(kButtons));
    for (int number : kNumbers) {
        setupButton(data, number, shown ? shown->getValue() : 0);
    }
    takeDelegate(data);
    return true;
}

void MessageBox2::setupButton(engine::Dictionary* data, int number, int shown)
{
    auto* button = dynamic_cast<engine::ui::Button*>(m_rootWidget->seekWidgetByTag(number));
    if (!button) {
        return;
    }
    // A sum of 5 is 1 + 4: for button 4, 5 & 4 is 4 and it shows; for button 2, 5 & 2 is 0 and it
    // hides.
    const bool visible = (shown & number) != 0;
    WidgetUtils::setButtonVisible(button, visible);
    if (!visible) {
        return;
    }
    button->addTouchEventListener(this, toucheventselector(MessageBox2::onClickBtn));
    const engine::String* text = textOf(data, buttonKey(number));
    // An absent or empty caption keeps the one from the layout.
    if (text && !text->getString().empty()) {
        // The caption label has the same name as the box's title, so the search starts at the
        // button and not at the root.
        showText(button, kTitle, text);
    }
}

void MessageBox2::takeDelegate(engine::Dictionary* data)
{
    engine::Ref* object = data->objectForKey(kDelegate);
    // The delegate interface is not an engine::Ref, so the object is kept through two pointers:
    // one to retain and release it, one to call it. An object that fails the cast is not retained.
    if (auto* delegate = dynamic_cast<MessageBoxDeleagte*>(object)) {
        engine::assignRetained(m_delegateObject, object);
        m_delegate = delegate;
    }
    // Without a stored id, m_actionId stays 0 and that is what the delegate receives.
    if (auto* actionId = dynamic_cast<engine::Integer*>(data->objectForKey(kActionId))) {
        m_actionId = actionId->getValue();
    }
}

engine::Array* MessageBox2::listScaleX()
{
    engine::Array* names = engine::Array::create();
    names->addObject(engine::String::create("img_black"));
    return names;
}

void MessageBox2::onClickBtn(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect("close.mp3", false);
        return;
    }
    // Moved and cancelled touches end here, so a press that slides off may play the sound without
    // answering the question.
    if (type != engine::ui::TOUCH_EVENT_ENDED) {
        return;
    }
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    // The tag is the button number, because setupButton() found the widget by that tag. The
    // delegate is asked before the box is removed and can keep it open by answering false; with no
    // delegate, a press on a shown button simply closes the box.
    if (widget && m_delegate && !m_delegate->onClickBtn(static_cast<MSG_BTN_INDEX>(widget->getTag()), m_actionId)) {
        return;
    }
    UIManager::shareManager()->removeUIByID(kUiId);
}

bool setMsgTitle(engine::Dictionary* data, const std::string& text, bool translate)
{
    return storeText(data, kTitle, text, translate);
}

bool setMsgDetail(engine::Dictionary* data, const std::string& text, bool translate)
{
    return storeText(data, kMessage, text, translate);
}

bool setBtnIndex(engine::Dictionary* data, bool b1, bool b2, bool b4, bool b8)
{
    if (!data) {
        return false;
    }
    // The numbers are distinct powers of two, so adding them equals combining bits: true, false,
    // false, true gives 1 + 8 = 9. Four false flags store 0, which still counts as stored.
    const int sum = (b1 ? MSG_BTN_1 : 0) + (b2 ? MSG_BTN_2 : 0) + (b4 ? MSG_BTN_4 : 0) + (b8 ? MSG_BTN_8 : 0);
    data->setObject(engine::Integer::create(sum), kButtons);
    return true;
}

bool setBtnTxt(engine::Dictionary* data, MSG_BTN_INDEX button, const std::string& text, bool translate)
{
    return storeText(data, buttonKey(button), text, translate);
}

bool setBtnDelegate(engine::Dictionary* data, engine::Ref* object, int actionId)
{
    // Checked before anything is written, so the delegate and its action id go in together or not
    // at all.
    if (!data || !dynamic_cast<MessageBoxDeleagte*>(object)) {
        return false;
    }
    data->setObject(object, kDelegate);
    data->setObject(engine::Integer::create(actionId), kActionId);
    return true;
}
