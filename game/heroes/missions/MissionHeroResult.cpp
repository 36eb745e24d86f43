/*
 * Builds the screen shown after a hero-dungeon battle and fills it from the settled battle held by
 * BattleHooks. init() loads the layout first and only then fills it, because filling looks widgets
 * up under the root. The drops are sorted, filtered and put into numbered slots, and the count
 * that comes back decides whether the "no loot" text appears. While the layer is on stage it is
 * registered as a touch delegate, and its exit button leads back to the city.
 */
#include "game/heroes/missions/MissionHeroResult.h"

#include "engine/base/Array.h"
#include "engine/base/Color4B.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/TouchGroup.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/heroes/HeroPanelText.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdio>

namespace {

const char* const kLayout = "newRes/ui/yingxiongfubenjiesuan.json";
const char* const kFrameImage = "item_black_cell.png";
const int kCopperId = 1;
const int kWon = 1;

// A widget that is missing or is no label is skipped silently, so a changed layout loses a text
// but does not stop the screen.
void setLabelText(engine::ui::Widget* root, const char* name, const std::string& text)
{
    if (auto* label = dynamic_cast<engine::ui::Label*>(root->seekWidgetByName(name))) {
        label->setText(text);
    }
}

} // namespace

MissionHeroResult* MissionHeroResult::create()
{
    return engine::createWithInit<MissionHeroResult>();
}

MissionHeroResult::MissionHeroResult()
{
    VZLeakUtils::share()->addClass("MissionHeroResult");
}

MissionHeroResult::~MissionHeroResult()
{
    VZLeakUtils::share()->removeClass("MissionHeroResult");
}

bool MissionHeroResult::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // PushUi() reports failure only by leaving m_root null. PushData() uses m_root without a
    // check, so the test has to stand between the two.
    PushUi();
    if (!m_root) {
        return false;
    }
    PushData();
    return true;
}

void MissionHeroResult::onEnter()
{
    engine::Layer::onEnter();
    // Registered on enter and removed in onExit(), so the dispatcher holds this layer only while
    // it is on stage. The last argument makes it swallow the touches it claims.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 1, true);
}

void MissionHeroResult::onExit()
{
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    engine::Layer::onExit();
}

bool MissionHeroResult::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // Returning true claims the touch; with a swallowing delegate this keeps it from those
    // registered behind it.
    return true;
}

void MissionHeroResult::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    // Acts on release only, so a press that is cancelled or moved does not leave the screen.
    if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->removeUIByID(kUiId);
        BattleHooks::shared().returnMainCity();
    }
}

void MissionHeroResult::PushUi()
{
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 80));
    shade->setAnchorPoint(engine::Point(0, 0));
    shade->setPosition(0, 0);
    // The shade is added at the default order and the touch group at 1, so the widgets are drawn
    // above the darkening.
    addChild(shade);
    m_uiLayer = engine::ui::TouchGroup::create();
    m_uiLayer->setAnchorPoint(engine::Point(0, 0));
    m_uiLayer->setPosition(0, 0);
    addChild(m_uiLayer, 1);
    m_root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayout);
    if (!m_root) {
        Log::sharedLog()->logInfo(3, "MissionHeroResult: no layout %s", kLayout);
        return;
    }
    // The offset follows the window size: a 960 x 640 window puts the root at x 960 * 0.25 - 20 =
    // 220 and y 640 / 5 - 10 = 118.
    m_root->setPosition(engine::Point(window.width * 0.25f - 20, window.height / 5 - 10));
    m_uiLayer->addWidget(m_root);
    WidgetUtils::btnAddTouchEventListener(m_root, "BTN_fanhui", false, this,
                                          toucheventselector(MissionHeroResult::onClose));
    setLabelText(m_root, "LAB_zhanlipin", localised("战利品"));
    setLabelText(m_root, "LAB_tuichu", localised("退出"));
    setContentSize(window);
}

// The picture follows the settlement's result, not the number of items shown: a won run may
// drop a single item.
void MissionHeroResult::PushData()
{
    // Both slots start hidden, and showSlot() turns on those that get an item. A battle with one
    // drop therefore leaves the second slot invisible.
    for (const char* name : {"IMG_heidi_1", "IMG_heidi_2", "IMG_daoju_1", "IMG_daoju_2"}) {
        setChildVisible(m_root, name, false);
    }
    const int shown = showDrops();
    const bool won = BattleHooks::shared().resultState() == kWon;
    setChildVisible(m_root, "IMG_shengli", won);
    setChildVisible(m_root, "IMG_youlost", !won);
    if (shown == 0) {
        setLabelText(m_root, "txt_reward_tip", localised("未获得战利品"));
        setChildVisible(m_root, "txt_reward_tip", true);
    }
}

// Walks the sorted drops and returns how many were handed to a slot. Entries with a role ID other
// than "0" and copper use up no slot: copper, A, B, C gives A slot 1 and B slot 2, and the loop
// stops before C. Without a drop dictionary the result is 0.
int MissionHeroResult::showDrops()
{
    engine::Dictionary* drops = BattleHooks::shared().battleDrops();
    if (!drops) {
        return 0;
    }
    int shown = 0;
    for (engine::Ref* object : *DataManager::shareDataManager()->sortItems(drops)) {
        auto* drop = dynamic_cast<BackPackItemData*>(object);
        if (!drop || drop->getRoleID() != "0" || drop->getItemID() == kCopperId) {
            continue;
        }
        ItemData* item = DataCacheManager::shareManager()->getItemDataByID(drop->getItemID());
        // The count rises before the call because slots are numbered from 1. An item the catalogue
        // does not know still takes a slot, with its amount but no icon name.
        showSlot(++shown, item ? item->getIcon() : std::string(), drop->getItemNum());
        if (shown == kShownItems) {
            break;
        }
    }
    return shown;
}

// Slot 2 maps to the widgets "IMG_heidi_2" and "IMG_daoju_2"; both must exist or the slot is only
// logged.
void MissionHeroResult::showSlot(int slot, const std::string& icon, int count)
{
    char name[32];
    std::snprintf(name, sizeof(name), "IMG_heidi_%d", slot);
    auto* frame = dynamic_cast<engine::ui::ImageView*>(m_root->seekWidgetByName(name));
    std::snprintf(name, sizeof(name), "IMG_daoju_%d", slot);
    auto* image = dynamic_cast<engine::ui::ImageView*>(m_root->seekWidgetByName(name));
    if (!frame || !image) {
        Log::sharedLog()->logInfo(3, "MissionHeroResult: no slot %d in the layout", slot);
        return;
    }
    frame->setVisible(true);
    frame->loadTexture(kFrameImage);
    image->setVisible(true);
    loadItemIcon(image, icon);
    // The amount is a child of the frame, so it moves and hides with it. Each call adds a new
    // label, so a slot should be filled once per screen.
    engine::ui::Label* amount = engine::ui::Label::create();
    amount->setFontSize(24);
    amount->setColor(engine::Color3B(233, 150, 20));
    amount->setText("+" + std::to_string(count));
    amount->setPosition(engine::Point(0, -50));
    frame->addChild(amount, 100);
}
