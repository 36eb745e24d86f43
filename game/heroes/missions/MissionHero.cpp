/*
 * Runs the entry page of the hero dungeon, where the player picks one of two heroes and starts a
 * fight with it. init() builds widgets and armatures in PushUi(), then PushData() chooses the pair
 * by weekday and hands it to initTwoHeroById(). A touch on a hero changes m_currentHeroId, which
 * bStartMission() and StartMission() read later. Starting takes one attempt from the settings
 * store and passes the choice to DataManager before the game status changes. A hero not owned
 * leads to the recruit prompt instead, whose answer reaches onSure() as a notification.
 */
#include "game/heroes/missions/MissionHero.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/TouchGroup.h"
#include "game/common/HostHooks.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/DataManager.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/tables/RoleInfoData.h"
#include "game/data/tables/RoleInfoItemData.h"
#include "game/data/tables/UpStarData.h"
#include "game/data/hub/UserData.h"
#include "game/heroes/HeroPanelText.h"
#include "game/heroes/missions/MissionSelect.h"
#include "game/heroes/selection/VZBuyRoleAlertPresenter.h"
#include "game/heroes/selection/VZBuyRoleAlertView.h"
#include "game/host/AppHooks.h"
#include "game/ui/views/LotteryInfoView.h"
#include "game/ui/views/LotteryRuleView.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetHelpers.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

const char* const MissionHero::kMissionId = "20001";
// Settings key of the attempts left: PushData() and onClick() read it, StartMission() lowers it.
const char* const MissionHero::kAttemptsKey = "mission";

namespace {

const char* const kLayout = "testRes/newmission/yingxiongfubenrukou.json";
const char* const kHeroArmatureFile = "testRes/newmission/Animation_hero.json";
const char* const kEffectArmatureFile = "testRes/newmission/Animation_effect_up.json";
const char* const kRuleLayout = "testRes/upStar/UIshuoming.json";
// The lucky wheel's item box serves here too.
const char* const kInfoLayout = "newRes/ui/Ui_choujiang_Info.json";
// The pair shown when the online setting is empty or has no usable entry for the day.
const char* const kDefaultHero1 = "1007";
const char* const kDefaultHero2 = "1012";
const int kRecruitingUi = 212;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kBlack(0, 0, 0);

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

// A hero id from outside becomes a selection, a record look-up and a monster id: digits only, and
// a hero the catalogue knows.
bool isCatalogueHero(const std::string& id)
{
    return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c) != 0; }) &&
        RoleInfoData::create()->getRoleInfoItemData(id) != nullptr;
}

void loadArmature(const char* file)
{
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    // Any earlier registration of the file is dropped before it is added again.
    armatures->removeArmatureFileInfo(file);
    armatures->addArmatureFileInfo(file);
}

void paint(engine::Armature* armature, const engine::Color3B& colour)
{
    // addHeroArmature() can return null, and callers pass its result on unchecked.
    if (!armature) {
        return;
    }
    for (const auto& bone : armature->getBoneDic()) {
        // A bone may display something other than a sprite or nothing at all, so only the sprites
        // are coloured one by one.
        if (auto* sprite = dynamic_cast<engine::Sprite*>(bone.second->getDisplayRenderNode())) {
            sprite->setColor(colour);
        }
    }
    armature->setColor(colour);
}

void showItemIcon(engine::ui::Widget* root, const char* name, const std::string& itemId)
{
    auto* image = dynamic_cast<engine::ui::ImageView*>(root->seekWidgetByName(name));
    // Item ids are kept as text in the star-up rows but looked up as numbers. When the item or the
    // image is not found, the picture already there stays.
    ItemData* item = DataCacheManager::shareManager()->getItemDataByID(std::atoi(itemId.c_str()));
    if (image && item) {
        loadItemIcon(image, item->getIcon());
    }
}

} // namespace

MissionHero* MissionHero::create()
{
    return engine::createWithInit<MissionHero>();
}

MissionHero::MissionHero()
{
    VZLeakUtils::share()->addClass("MissionHero");
}

MissionHero::~MissionHero()
{
    // The observer added in ShowAlert() captures this object, so it must not outlive it.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    // Balances the retain in PushUi().
    if (m_ruleLayout) {
        m_ruleLayout->release();
    }
    VZLeakUtils::share()->removeClass("MissionHero");
}

bool MissionHero::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    // The order matters: PushData() writes into the labels and armatures that PushUi() creates,
    // and without a root widget there is nothing to fill.
    PushUi();
    if (!m_root) {
        return false;
    }
    PushData();
    return true;
}

void MissionHero::onExit()
{
    // An answer to the recruit prompt is no longer wanted once the page has left the stage.
    engine::NotificationCenter::getInstance()->removeObserver(this, VZBuyRoleAlertPresenter::kSureEvent);
    engine::Layer::onExit();
}

void MissionHero::PushUi()
{
    m_root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayout);
    if (!m_root) {
        Log::sharedLog()->logInfo(3, "MissionHero: no layout %s", kLayout);
        return;
    }
    // The armature data must be registered before addHeroArmature() and HeroEffupAnimation()
    // create armatures from it.
    loadArmature(kHeroArmatureFile);
    loadArmature(kEffectArmatureFile);
    m_uiLayer = engine::ui::TouchGroup::create();
    m_uiLayer->addWidget(m_root);
    addChild(m_uiLayer, 0);
    WidgetUtils::btnAddTouchEventListener(m_root, "BTN_tuichu_1", false, this,
                                          toucheventselector(MissionHero::onClose));
    WidgetUtils::btnAddTouchEventListener(m_root, "BTN_kaishi_1", false, this, toucheventselector(MissionHero::onClick));
    const struct {
        const char* label;
        const char* key;
    } texts[] = {{"LAB_jinri_1", "今日英雄"}, {"LAB_canjia_1", "参加英雄副本可掉落"}, {"LAB_bangzhu_1", "帮助"},
                 {"LAB_kaishi_1", "开始挑战"}, {"LAB_fuben_1", "英雄副本"}};
    for (const auto& text : texts) {
        setChildText(m_root, text.label, localised(text.key));
    }
    // Kept in a member because showAttempts() writes to it; it stays null when the layout has no
    // such label.
    m_attemptsLabel = dynamic_cast<engine::ui::Label*>(m_root->seekWidgetByName("LAB_shengyu_1"));
    const struct {
        const char* name;
        engine::ui::SEL_TouchEvent handler;
    } touches[] = {{"LAB_bangzhu_1", toucheventselector(MissionHero::onClick)},
                   {"IMG_daoju_1", toucheventselector(MissionHero::ClickItem)},
                   {"IMG_daoju_2", toucheventselector(MissionHero::ClickItem)},
                   {"IMG_yingxiong_1", toucheventselector(MissionHero::onRole)},
                   {"IMG_yingxiong_2", toucheventselector(MissionHero::onRole)}};
    for (const auto& touch : touches) {
        if (engine::ui::Widget* widget = m_root->seekWidgetByName(touch.name)) {
            // Images and labels do not react to touches until this is switched on.
            widget->setTouchEnabled(true);
            widget->addTouchEventListener(this, touch.handler);
        }
    }
    m_ruleLayout = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kRuleLayout);
    if (m_ruleLayout) {
        // The rule layout is not attached to a parent until PushRuleView(), so this reference
        // keeps it alive until then and between openings.
        m_ruleLayout->retain();
    }
    m_hero1Armature = addHeroArmature("IMG_yingxiong_1");
    m_hero2Armature = addHeroArmature("IMG_yingxiong_2");
    // Hero 1 is the first selection, so hero 2 starts blacked out. m_currentArmature holds the
    // hero that is not selected, as in onRole().
    paint(m_hero2Armature, kBlack);
    m_currentArmature = m_hero2Armature;
    LotteryInfoView* info = LotteryInfoView::create();
    if (engine::ui::Widget* infoLayout = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kInfoLayout)) {
        info->PushUi(infoLayout);
    }
    // ClickItem() finds this view again by its tag; the order of 101 puts it above the armatures
    // and the effect.
    m_uiLayer->addChild(info, 101, kInfoTag);
    if (engine::ui::Widget* background = m_root->seekWidgetByName("IMG_beijing_1")) {
        // PushRuleView() places its window by this size.
        setContentSize(background->getContentSize());
    }
}

engine::Armature* MissionHero::addHeroArmature(const char* placeName)
{
    engine::Armature* armature = engine::Armature::create("Animation_hero");
    engine::ui::Widget* place = m_root->seekWidgetByName(placeName);
    if (!armature || !place) {
        Log::sharedLog()->logInfo(3, "MissionHero: no hero armature at %s", placeName);
        return nullptr;
    }
    // The armature becomes a child of m_uiLayer, not of the place widget, so it takes over the
    // widget's position. Both m_root and m_uiLayer must be set before this call.
    armature->setPosition(place->getPosition());
    armature->setScale(0.7f);
    m_uiLayer->addChild(armature, 1);
    return armature;
}

std::pair<std::string, std::string> MissionHero::todaysPair(const std::string& setting, int weekday)
{
    // The setting lists one pair per weekday, days split by ";" and heroes by ",". With
    // "1007,1012;1003,1004" and weekday 1 the result is 1003 and 1004, provided the catalogue
    // knows both.
    const std::vector<std::string> pairs = split(setting, ";");
    if (pairs[0].empty()) {
        return {kDefaultHero1, kDefaultHero2};
    }
    // The weekday is tested for being negative before the cast, which would otherwise turn it into
    // a huge index; a day beyond the list falls back to the default pair.
    const bool listed = weekday >= 0 && static_cast<size_t>(weekday) < pairs.size();
    const std::vector<std::string> heroes = listed ? split(pairs[weekday], ",") : std::vector<std::string>();
    if (heroes.size() != 2 || !isCatalogueHero(heroes[0]) || !isCatalogueHero(heroes[1])) {
        Log::sharedLog()->logInfo(3, "MissionHero: \"HeroCopy\" has no usable pair for day %d", weekday);
        return {kDefaultHero1, kDefaultHero2};
    }
    return {heroes[0], heroes[1]};
}

void MissionHero::PushData()
{
    DataManager* hub = DataManager::shareDataManager();
    const auto pair = todaysPair(HostHooks::shared().getOnlineConfig("HeroCopy", "", true), hub->getDay());
    initTwoHeroById(pair.first, pair.second);
    // This is the stored count for display; onClick() reads the store again before a start.
    m_attempts = settings()->getIntegerForKey(kAttemptsKey);
    settings()->setStringForKey("heromission", hub->getHeroCopyTime());
    settings()->flush();
    showAttempts();
}

void MissionHero::showAttempts()
{
    if (m_attemptsLabel) {
        m_attemptsLabel->setText(localised("剩余次数") + ":" + std::to_string(m_attempts));
    }
}

void MissionHero::initTwoHeroById(const std::string& hero1, const std::string& hero2)
{
    m_hero1Id = hero1;
    m_hero2Id = hero2;
    UserData* save = DataManager::shareDataManager()->getUserData();
    // The array holds references to the two id parameters, which outlive it. It also copies the
    // armature pointers, so PushUi() must have run.
    const struct {
        const std::string& id;
        const char* label;
        engine::Armature* armature;
    } heroes[] = {{hero1, "LAB_yingxiong_1", m_hero1Armature}, {hero2, "LAB_yingxiong_2", m_hero2Armature}};
    for (const auto& hero : heroes) {
        RoleData* role = save->getRoleDataByID(hero.id);
        // The name needs both a saved role and a catalogue entry; without them the label keeps its
        // text and the armature still plays.
        RoleInfoItemData* info = role ? RoleInfoData::create()->getRoleInfoItemData(role->getRoleID()) : nullptr;
        if (info) {
            setChildText(m_root, hero.label, localised(info->getName()));
        } else {
            Log::sharedLog()->logInfo(3, "MissionHero: no saved or catalogue row of hero %s", hero.id.c_str());
        }
        if (hero.armature) {
            // The animations are named after the hero ids, so the id selects the movement.
            hero.armature->getAnimation()->play(hero.id);
        }
    }
    // Both rows have to be in place before upDateItemByIndex() reads them.
    m_hero1UpStar = getUpStarDataById(hero1);
    m_hero2UpStar = getUpStarDataById(hero2);
    upDateItemByIndex(1);
    m_currentHeroId = hero1;
    HeroEffupAnimation();
}

UpStarData* MissionHero::getUpStarDataById(const std::string& heroId)
{
    return DataCacheManager::shareManager()->getUpStarDataById(heroId);
}

void MissionHero::upDateItemByIndex(int index)
{
    // Index 1 means the first hero and any other value the second. Without a row the icons stay as
    // they were.
    if (UpStarData* row = index == 1 ? m_hero1UpStar : m_hero2UpStar) {
        showItemIcon(m_root, "IMG_daoju_1", row->getSoulID());
        showItemIcon(m_root, "IMG_daoju_2", row->getStarID());
    }
}

void MissionHero::HeroEffupAnimation()
{
    // The effect is created once; from then on onRole() only moves it. It needs the first hero's
    // armature for its starting position.
    if (m_upEffect || !m_hero1Armature) {
        return;
    }
    m_upEffect = engine::Armature::create("Animation_effect_up");
    if (!m_upEffect) {
        return;
    }
    m_upEffect->getAnimation()->playWithIndex(0);
    for (const auto& bone : m_upEffect->getBoneDic()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(bone.second->getDisplayRenderNode())) {
            // Additive blending adds the effect's colours to what is behind it, so it brightens
            // the picture instead of covering it.
            sprite->setBlendFunc(engine::BlendFunc::ADDITIVE);
        }
    }
    // The effect sits 30 units below the hero's position, and its order of 2 draws it over the
    // armatures, which have 1.
    m_upEffect->setPosition(m_hero1Armature->getPosition() - engine::Point(0, 30));
    m_uiLayer->addChild(m_upEffect, 2);
}

void MissionHero::onRole(engine::Ref* sender, engine::ui::TouchEventType type)
{
    const std::string& name = static_cast<engine::ui::Widget*>(sender)->getName();
    // "IMG_yingxiong_2" has 15 characters and its digit is at position 14, so '2' - '0' gives 2. A
    // shorter name gives 0 and is ignored below.
    const int index = name.size() >= 15 ? name[14] - '0' : 0;
    // Only a finished touch on the other hero counts, so touching the selected one again neither
    // plays the sound nor repaints.
    if (type != engine::ui::TOUCH_EVENT_ENDED || (index != 1 && index != 2) || index == m_pickedIndex) {
        return;
    }
    m_pickedIndex = index;
    playEffect("select.mp3");
    m_currentHeroId = getHeroId(index);
    upDateItemByIndex(index);
    // Both are set back to white first, then the hero not picked is blacked out, so exactly one
    // stays dark whichever was dark before.
    paint(m_hero1Armature, kWhite);
    paint(m_hero2Armature, kWhite);
    m_currentArmature = index == 1 ? m_hero2Armature : m_hero1Armature;
    paint(m_currentArmature, kBlack);
    if (m_upEffect) {
        // Uses the same offset as HeroEffupAnimation(), so the effect keeps its place relative to
        // the hero.
        m_upEffect->setPosition(static_cast<engine::Node*>(sender)->getPosition() - engine::Point(0, 30));
    }
}

void MissionHero::ClickItem(engine::Ref* sender, engine::ui::TouchEventType type)
{
    auto* image = static_cast<engine::ui::Widget*>(sender);
    auto* info = dynamic_cast<LotteryInfoView*>(m_uiLayer->getChildByTag(kInfoTag));
    engine::ui::Widget* box = info ? info->getBox() : nullptr;
    if (!box) {
        return;
    }
    // The box is visible only while the finger is down: release and cancel hide it, press and move
    // go on to fill and show it.
    if (type == engine::ui::TOUCH_EVENT_ENDED || type == engine::ui::TOUCH_EVENT_CANCELED) {
        box->setVisible(false);
        return;
    }
    UpStarData* row = m_pickedIndex == 1 ? m_hero1UpStar : m_hero2UpStar;
    const std::string& name = image->getName();
    // The last character of the widget name picks the item: "IMG_daoju_1" shows the soul item, the
    // other image the star item, matching the icons set in upDateItemByIndex().
    ItemData* item = row ? DataCacheManager::shareManager()->getItemDataByID(
                               std::atoi((name.back() == '1' ? row->getSoulID() : row->getStarID()).c_str()))
                         : nullptr;
    if (!item) {
        return;
    }
    info->setInfo(localised(item->getDesc()));
    info->setName(localised(item->getName()));
    info->setIcon(item->getIcon());
    info->reloadData();
    // Raised by the height of the image, so that the box appears above the touched item.
    box->setPosition(image->getPosition() + engine::Point(0, image->getContentSize().height));
    box->setVisible(true);
}

void MissionHero::onClick(engine::Ref* sender, engine::ui::TouchEventType type)
{
    if (type != engine::ui::TOUCH_EVENT_ENDED) {
        return;
    }
    playEffect("select.mp3");
    const std::string& name = static_cast<engine::ui::Widget*>(sender)->getName();
    // One handler serves the start button, the help label and the close button of the rule window,
    // told apart by widget name.
    if (name == "BTN_kaishi_1") {
        // The attempts are checked before ownership, so with none left the player sees the toast
        // and not the recruit prompt.
        if (settings()->getIntegerForKey(kAttemptsKey) < 1) {
            Toast::showToast(localised("次数不足").c_str());
        } else if (bStartMission()) {
            StartMission();
        } else {
            ShowAlert();
        }
    } else if (name == "LAB_bangzhu_1") {
        PushRuleView();
    } else if (name == "Button_close2") {
        CloseRuleView();
    }
}

bool MissionHero::bStartMission()
{
    RoleData* role = DataManager::shareDataManager()->getUserData()->getRoleDataByID(m_currentHeroId);
    // A saved row alone is not enough: the role must also be marked as owned.
    return role && role->getISOwen();
}

void MissionHero::StartMission()
{
    // Does not check the count itself and relies on onClick() having found at least 1. A stored 3
    // becomes 2 and is flushed before the fight begins, so quitting during the fight does not give
    // the attempt back.
    m_attempts = settings()->getIntegerForKey(kAttemptsKey) - 1;
    settings()->setIntegerForKey(kAttemptsKey, m_attempts);
    settings()->flush();
    DataManager* hub = DataManager::shareDataManager();
    hub->setISTestHero(false);
    hub->setCurrentMission(kMissionId, -1);
    hub->setSelectRoles({m_currentHeroId});
    // The id is stored with a suffix, so hero 1007 is passed on as "1007+++".
    hub->setHeroCopyRoleId(m_currentHeroId + "+++");
    // Comes last, after the hub holds the mission and the chosen hero.
    AppHooks::shared().setGameStatus(kGameSceneStatusMission);
}

void MissionHero::ShowAlert()
{
    // The page ignores touches while the prompt is open. Each way back to the page has to switch
    // them on again: here when no prompt opens, otherwise in onSure().
    m_uiLayer->setTouchEnabled(false);
    VZBuyRoleAlertView* alert = VZBuyRoleAlertView::openShared();
    if (!alert) {
        m_uiLayer->setTouchEnabled(true);
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    alert->askToRecruit(34, 300);
    alert->setScaleX(0.6f);
    alert->setScaleY(0.5f);
    // The content size does not include the scale, so the factors 0.6 and 0.5 are applied by hand
    // below. With a window of 960 x 640 and a view of 400 x 300, x is 480 - 120 + 50 = 410 and y
    // is 320 - 75 = 245.
    const engine::Size view = alert->getContentSize();
    alert->setPosition(window.width * 0.5f - view.width * 0.6f * 0.5f + 50,
                       window.height * 0.5f - view.height * 0.5f * 0.5f);
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { onSure(object); }, VZBuyRoleAlertPresenter::kSureEvent, nullptr);
}

void MissionHero::onSure(engine::Ref* answer)
{
    // Each opening of the prompt adds an observer, so it is removed after one answer; otherwise a
    // later answer would be handled twice.
    engine::NotificationCenter::getInstance()->removeObserver(this, VZBuyRoleAlertPresenter::kSureEvent);
    auto* value = dynamic_cast<engine::Integer*>(answer);
    if (value && value->getValue() == 1) {
        // The page may be destroyed by its removal, so only the shared manager is used afterwards
        // and no member is touched.
        UIManager::shareManager()->removeUIByID(kUiId);
        UIManager::shareManager()->showUIById(kRecruitingUi, nullptr);
    } else {
        // Any answer other than 1, or an object that is not an Integer, counts as a refusal and
        // gives the page its touches back.
        m_uiLayer->setTouchEnabled(true);
    }
}

void MissionHero::PushRuleView()
{
    // The tag shows whether the rule window is already open, so a second touch on the help label
    // does not stack another one.
    if (getChildByTag(kRuleTag) || !m_ruleLayout) {
        return;
    }
    LotteryRuleView* rules = LotteryRuleView::create();
    rules->PushUi(m_ruleLayout);
    // The close button reports to onClick(), which calls CloseRuleView().
    WidgetUtils::btnAddTouchEventListener(m_ruleLayout, "Button_close2", false, this,
                                          toucheventselector(MissionHero::onClick));
    const engine::Size size = getContentSize();
    rules->getLayer()->setPosition(size.width * 0.1f, size.height * 0.15f);
    setChildText(m_ruleLayout, "text_guize2", localised("规则"));
    if (engine::ui::Widget* frame = m_ruleLayout->seekWidgetByName("guize_0")) {
        frame->setPosition(engine::Point(265, 150));
    }
    setChildText(m_ruleLayout, "neirong", localised("副本介绍"));
    // The same number serves as drawing order and as the tag by which the window is found and
    // removed.
    addChild(rules, kRuleTag, kRuleTag);
}

void MissionHero::CloseRuleView()
{
    // m_ruleLayout stays alive through the retain in PushUi(), so the next opening can use it
    // again.
    removeChildByTag(kRuleTag, false);
}

void MissionHero::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    // The sound plays on press, but the page is left only on release, so a cancelled touch changes
    // nothing.
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        playEffect("select.mp3");
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->removeUIByID(kUiId);
        UIManager::shareManager()->showUIById(MissionSelect::kUiId, nullptr);
    }
}

// Minutes to the server's next midnight; exactly midnight shows 24:00.
void MissionHero::tick(float)
{
    if (!m_uiLayer) {
        return;
    }
    const long long seconds = DataManager::shareDataManager()->getServerSeconds();
    // Division truncates toward zero, so a minute counts as left until it has fully passed. At
    // 3661 seconds into the day the quotient is -61, which leaves 1379 minutes, shown as "22:59".
    const long long minutes = 1440 + (seconds % 86400) / -60;
    char text[16];
    std::snprintf(text, sizeof(text), "%.2lld:%.2lld", minutes / 60, minutes % 60);
    setChildText(m_root, "LAB_shijian_1", text);
}
