/*
 * Builds a help panel from a layout file and fills its scrolling label with a translated text.
 * init() has to succeed before updateData() is called, because the label is searched for under the
 * root widget that init() loads. updateData() then turns the kind into a language key, looks the
 * text up and writes it to the label.
 */
#include "game/ui/screens/IntroduceLayer.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/TouchGroup.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <string>

namespace {

const int kTouchPriority = 1;
const int kPanelTouchPriority = -130;

// Kinds 0, 1 and 2 share one key, so updateData(0) and updateData(2) show the same text. A kind
// outside 0 to 5 gives an empty key, which updateData() still looks up.
std::string keyOfKind(int kind)
{
    switch (kind) {
    case 0:
    case 1:
    case 2:
        return "限时任务玩法介绍";
    case 3:
        return "周卡介绍";
    case 4:
        return "活动副本介绍";
    case 5:
        return "竞技场介绍";
    default:
        return "";
    }
}

} // namespace

IntroduceLayer* IntroduceLayer::create()
{
    return engine::createWithInit<IntroduceLayer>();
}

IntroduceLayer::IntroduceLayer()
{
    VZLeakUtils::share()->addClass("IntroduceLayer");
}

IntroduceLayer::~IntroduceLayer()
{
    VZLeakUtils::share()->removeClass("IntroduceLayer");
}

bool IntroduceLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    m_root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile("testRes/WorldBoss/QVN_Help.json");
    if (!m_root) {
        return false;
    }
    m_group = engine::ui::TouchGroup::create();
    m_group->setTouchPriority(kPanelTouchPriority);
    m_group->addWidget(m_root);
    addChild(m_group);
    // The layer takes the size of this layout widget; without it the size set by Layer::init()
    // stays.
    if (engine::ui::Widget* size = m_root->seekWidgetByName("LAY_DiBanSize")) {
        setContentSize(size->getContentSize());
    }
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0, 0));
    WidgetUtils::btnAddTouchEventListener(m_root, "BTN_close", false, this, toucheventselector(IntroduceLayer::onClose));
    return true;
}

bool IntroduceLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // Claiming each touch, together with setSwallowsTouches(true), is what keeps touches from
    // passing through to the layers below.
    return true;
}

void IntroduceLayer::onClose(engine::Ref*, engine::ui::TouchEventType) {}

void IntroduceLayer::updateData(int kind)
{
    std::string text = VZLanguage::share()->getString(keyOfKind(kind));
    // Runs after the lookup, because the marks sit in the translated text and not in the key.
    replace_all_distinct(text, "↓", "\n");
    engine::ui::Widget* scroll = m_root->seekWidgetByName("SCROLL_help");
    // The label is searched for inside the scroll widget only; if either is absent or of another
    // type, nothing is written.
    auto* label = scroll ? dynamic_cast<engine::ui::Label*>(scroll->seekWidgetByName("LAB_play")) : nullptr;
    if (label) {
        label->setText(text);
    }
}
