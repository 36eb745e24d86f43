/*
 * Builds the mode selection and leads from it to the chosen dungeon screen. Opening it requests
 * the server time when the network is up, and the hero dungeon opens only once the hub's flag says
 * that the time has arrived. One click handler serves the entry pictures and tells them apart by
 * widget name. Choosing a dungeon removes this screen before the next one is asked for.
 */
#include "game/heroes/missions/MissionSelect.h"

#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/TouchGroup.h"
#include "game/common/Log.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/missions/MissionHero.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

namespace {

const char* const kLayout = "testRes/newmission/yingxiongfuben.json";
// The elite entry asks for this id, which no screen answers.
const int kEliteUi = 10;

} // namespace

MissionSelect* MissionSelect::create()
{
    return engine::createWithInit<MissionSelect>();
}

MissionSelect::MissionSelect()
{
    VZLeakUtils::share()->addClass("MissionSelect");
}

MissionSelect::~MissionSelect()
{
    VZLeakUtils::share()->removeClass("MissionSelect");
}

bool MissionSelect::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // Asked before the layout is built, so the answer has the longest time to arrive before the
    // player picks the hero dungeon. Offline no request goes out.
    if (InterfaceManager::isNetConnect()) {
        InterfaceManager::queryTime(kTimeRequest, "", true, nullptr);
    }
    PushUi();
    return m_root != nullptr;
}

void MissionSelect::PushUi()
{
    // On a failed load m_root stays null and nothing is added to the layer; init() turns that into
    // its own failure.
    m_root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayout);
    if (!m_root) {
        Log::sharedLog()->logInfo(3, "MissionSelect: no layout %s", kLayout);
        return;
    }
    m_uiLayer = engine::ui::TouchGroup::create();
    m_uiLayer->addWidget(m_root);
    addChild(m_uiLayer, 0);
    WidgetUtils::btnAddTouchEventListener(m_root, "BTN_tuichu_1", false, this,
                                          toucheventselector(MissionSelect::onClose));
    const struct {
        const char* label;
        const char* key;
    } texts[] = {{"LAB_jingying_1", "精英副本"}, {"LAB_yingxiong_1", "英雄副本"}, {"LAB_jingqing_2", "敬请期待"},
                 {"LAB_moshi_1", "副本模式"},    {"LAB_sanren_1", "三人模式"},    {"LAB_jingqing_1", "敬请期待"},
                 {"LAB_danren_1", "单人模式"}};
    for (const auto& text : texts) {
        setChildText(m_root, text.label, localised(text.key));
    }
    for (const char* name : {"IMG_jingying_1", "IMG_yingxiong_2", "IMG_qidai_3"}) {
        // Pictures take no touches until enabled, hence the explicit switch. An entry missing from
        // the layout is passed over.
        if (engine::ui::Widget* entry = m_root->seekWidgetByName(name)) {
            entry->setTouchEnabled(true);
            entry->addTouchEventListener(this, toucheventselector(MissionSelect::onClick));
        }
    }
    // The layer takes the size of its background picture; without that picture its size is left as
    // it was.
    if (engine::ui::Widget* background = m_root->seekWidgetByName("IMG_beijing_1")) {
        setContentSize(background->getContentSize());
    }
}

void MissionSelect::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

void MissionSelect::onClick(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (type != engine::ui::TOUCH_EVENT_ENDED) {
        return;
    }
    // The cast relies on this handler being attached to widgets only, as PushUi() does.
    // "IMG_qidai_3" also reports here but matches no branch, so a tap on it does nothing.
    const std::string& name = static_cast<engine::ui::Widget*>(sender)->getName();
    if (name == "IMG_jingying_1") {
        elite();
    } else if (name == "IMG_yingxiong_2") {
        HeroMission();
    }
}

void MissionSelect::elite()
{
    DataManager::shareDataManager()->setCurrentMissionType(2);
    UIManager::shareManager()->removeUIByID(kUiId);
    UIManager::shareManager()->showUIById(kEliteUi, nullptr);
}

void MissionSelect::HeroMission()
{
    DataManager* hub = DataManager::shareDataManager();
    // Both conditions must hold: a time answer already received and a live connection. If either
    // fails, the player gets the network message and this screen stays open.
    if (!hub->getIsGetTime() || !InterfaceManager::isNetConnect()) {
        Toast::showToast(VZLanguage::share()->getStringFrom("410", "网络连接失败").c_str());
        return;
    }
    // The flag is used up by entering, so the next entry needs a fresh time answer, which init()
    // requests when this screen is opened again.
    hub->setIsGetTime(false);
    UIManager* registry = UIManager::shareManager();
    // The registry is kept in a local and no member is read after the removal, which may release
    // this layer.
    registry->removeUIByID(kUiId);
    registry->showUIById(MissionHero::kUiId, nullptr);
}
