/*
 * Gives a dialog its layout, its touch handling and helpers that reach widgets by name. loadLayout
 * has to succeed first, because it creates the touch group the lookups go through; until then
 * widget returns null, and bind and showText do nothing.
 */
#include "game/city/CityDialog.h"

#include "engine/audio/SimpleAudioEngine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/TouchGroup.h"
#include "game/common/Log.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"

CityDialog::CityDialog(const char* className)
    : m_className(className)
{
    VZLeakUtils::share()->addClass(m_className);
    // The dialog takes touches at priority 1, behind its widgets at 0. The widgets are asked
    // first, and what they leave is swallowed here and does not reach the screens below.
    setTouchPriority(1);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

CityDialog::~CityDialog()
{
    VZLeakUtils::share()->removeClass(m_className);
}

bool CityDialog::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

bool CityDialog::loadLayout(const std::string& file)
{
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(file);
    if (!root) {
        Log::sharedLog()->logInfo(3, "%s: no layout %s", m_className.c_str(), file.c_str());
        return false;
    }
    m_uiLayer = engine::ui::TouchGroup::create();
    m_uiLayer->setTouchPriority(0);
    m_uiLayer->addWidget(root);
    addChild(m_uiLayer);
    if (engine::ui::Widget* panel = root->seekWidgetByName("LAY_DiBanSize")) {
        const engine::Size size = panel->getSize();
        setContentSize(size);
        // Puts the panel's centre on the dialog's origin: a panel of 600 by 400 moves the root to
        // (-300, -200). Without that panel the layout stays where it is.
        root->setPosition(engine::Point(-size.width / 2, -size.height / 2));
    }
    return true;
}

engine::ui::Widget* CityDialog::widget(const std::string& name) const
{
    return m_uiLayer ? m_uiLayer->getWidgetByName(name) : nullptr;
}

// Returns the widget so the caller can go on using it, or null if the layout has no such name.
engine::ui::Widget* CityDialog::bind(const std::string& name, engine::ui::SEL_TouchEvent handler)
{
    engine::ui::Widget* found = widget(name);
    if (found) {
        found->addTouchEventListener(this, handler);
    }
    return found;
}

void CityDialog::showText(const std::string& name, const std::string& key)
{
    if (auto* label = dynamic_cast<engine::ui::Label*>(widget(name))) {
        label->setText(VZLanguage::share()->getString(key));
    }
}

void CityDialog::playEffect(const char* file)
{
    engine::SimpleAudioEngine::getInstance()->playEffect(file, false);
}
