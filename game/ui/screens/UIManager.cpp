/*
 * Keeps the registry of open screens: a dictionary from UI id to wrapper, and a UI layer whose
 * children carry the same ids as tags. Opening lists the id, builds the wrapper through the id
 * table, registers it, attaches its layer and hides its partners; closing by id undoes the
 * registration and attachment, shows the partners again and runs the close listener. Wrappers can
 * also be parked and attached later, and scroll views can be locked in nested sets. Several calls
 * here can re-enter the manager through listeners, notifications or ticks, so loops work on copies
 * and wrappers are retained while in use.
 */
#include "game/ui/screens/UIManager.h"

#include "engine/actions/ScaleTo.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ScrollView.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/ScrollView.h"
#include "game/common/EventInfo.h"
#include "game/common/HostHooks.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/ModesHooks.h"
#include "game/data/hub/UserData.h"
#include "game/data/CityHooks.h"
#include "game/ui/screens/UIIdTable.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/views/VZPageLayer.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

// The views whose touches the lock switches: the extension scroll view and page layers (layers)
// and the layout files' scroll views and lists (widgets, not layers). Null for anything else.
engine::Node* lockableScrollView(engine::Node* node)
{
    if (dynamic_cast<engine::ScrollView*>(node) || dynamic_cast<VZPageLayer*>(node) ||
        dynamic_cast<engine::ui::ScrollView*>(node)) {
        return node;
    }
    return nullptr;
}

// Anything that is neither a layer nor a widget counts as taking no touches, so the search in
// getAllScrollViewChild passes over it.
bool takesTouches(engine::Ref* view)
{
    if (auto* layer = dynamic_cast<engine::Layer*>(view)) {
        return layer->isTouchEnabled();
    }
    auto* widget = dynamic_cast<engine::ui::Widget*>(view);
    return widget && widget->isTouchEnabled();
}

void setTakesTouches(engine::Ref* view, bool enabled)
{
    if (auto* layer = dynamic_cast<engine::Layer*>(view)) {
        layer->setTouchEnabled(enabled);
    } else if (auto* widget = dynamic_cast<engine::ui::Widget*>(view)) {
        widget->setTouchEnabled(enabled);
    }
}

// The dim shares one tag space with the screens on the UI layer, so no UI id may be 1991.
const int kDimTag = 1991;
const int kUiLayerTag = 1;
// At or below this many children a close takes the dim away: city, menu and the dim itself.
const unsigned int kBackToMainChildren = 3;
const int kBuyRoleAlert = 84;
const int kLoading = 2;
const char* const kLoginSuccess = "EVENT_LOGIN_SUCCESS";

// The dim gets opacity 170 of 255 when one of these screens brings it up, and 100 for others.
const std::initializer_list<int> kStrongDim = {70, 414, 441};
// These screens appear at full size at once, without the scale animation and its sound.
const std::initializer_list<int> kNoPopIn = {0, 1, 2, 3, 31, 70, 80, 300};
const std::initializer_list<int> kBackKeyIds = {218, 41, 40, 42, 210, 70, 2};
const std::initializer_list<int> kNoticeIds = {309, 310, 212, 210, 2};
const std::initializer_list<int> kNotReported = {1, 3, 2};
const std::initializer_list<int> kKeptByBulkClose = {1, 2, 3};
const std::initializer_list<int> kActivities = {308, 309, 310};
// The tutorial's dialogue and reward screens take every touch before any other screen does, so
// they are drawn over every other screen too, even one that opens after them (the reward opens
// while the win screen is still being built).
const std::initializer_list<int> kGuideScreens = {400, 401};
const int kGuideScreenZ = 1;
// Each pair is written once; initHideMutexUi registers it in both directions, so whichever screen
// opens second hides the first.
const int kHidePairs[][2] = {{10, 20},   {10, 11},   {60, 61},   {60, 62},   {308, 70},  {50, 301},
                             {414, 311}, {414, 312}, {311, 314}, {311, 315}, {312, 314}, {312, 315}};

bool contains(std::initializer_list<int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

UIManager* s_manager = nullptr;

} // namespace

UIManager* UIManager::shareManager()
{
    // The pointer is set before init runs, so a call to shareManager from within init would get
    // this same instance and not build a second one.
    if (!s_manager) {
        s_manager = new UIManager();
        s_manager->init();
    }
    return s_manager;
}

UIManager::UIManager() { VZLeakUtils::share()->addClass("UIManager"); }

UIManager::~UIManager()
{
    VZLeakUtils::share()->removeClass("UIManager");
    // Only the root layer is released. m_uiLayer is a plain pointer to a child of the root layer
    // and holds no reference of its own.
    setRootLayer(nullptr);
    engine::assignRetained(m_openScreens, static_cast<engine::Dictionary*>(nullptr));
    engine::assignRetained(m_parked, static_cast<engine::Array*>(nullptr));
    engine::assignRetained(m_lockedScrollViews, static_cast<engine::Array*>(nullptr));
    engine::assignRetained(m_hidePartners, static_cast<engine::Dictionary*>(nullptr));
}

int UIManager::getCurUIId() { return m_curUIId; }
void UIManager::setCurUIId(int id) { m_curUIId = id; }
int UIManager::getLastUIId() { return m_lastUIId; }
void UIManager::setLastUIId(int id) { m_lastUIId = id; }
engine::Layer* UIManager::getRootLayer() { return m_rootLayer; }
void UIManager::setRootLayer(engine::Layer* layer) { engine::assignRetained(m_rootLayer, layer); }
bool UIManager::getBackMain() { return m_backMain; }
void UIManager::setBackMain(bool backMain) { m_backMain = backMain; }
// Hands out a copy, so changing the result does not alter the manager's list; setCurUiList must be
// used for that.
std::vector<int> UIManager::getCurUiList() { return m_curUiList; }
void UIManager::setCurUiList(const std::vector<int>& list) { m_curUiList = list; }
engine::Layer* UIManager::getUiLayer() { return m_uiLayer; }
// Takes no reference: the layer has to be kept alive by its parent, which init arranges by adding
// it to the root layer.
void UIManager::setUiLayer(engine::Layer* layer) { m_uiLayer = layer; }

// Must run before any other use of the manager, since the layers and containers it creates are
// used elsewhere without null checks. The UI layer has to join the root layer here, as nothing
// else retains it.
bool UIManager::init()
{
    setRootLayer(engine::Layer::create());
    setUiLayer(engine::Layer::create());
    m_rootLayer->addChild(m_uiLayer, 1, kUiLayerTag);
    engine::assignRetained(m_openScreens, engine::Dictionary::create());
    engine::assignRetained(m_parked, engine::Array::create());
    engine::assignRetained(m_lockedScrollViews, engine::Array::create());
    engine::assignRetained(m_hidePartners, engine::Dictionary::create());
    initHideMutexUi();
    return true;
}

// ---- opening

UIObject* UIManager::showUIById(int id, engine::Ref* param)
{
    // The test looks for an attached layer, not a registry entry, so a second request for a screen
    // on display builds nothing and returns null.
    if (m_uiLayer->getChildByTag(id)) {
        Log::sharedLog()->logInfo(3, "uid = %d has exist.", id);
        return nullptr;
    }
    Log::sharedLog()->logInfo(4, "===showUIById:%d - 1", id);
    // The position is taken before the push because building the screen can change the list. With
    // {1, 3} listed, opening 70 gives listedAt 2, and a failed build erases index 2 only if it
    // still holds 70.
    const size_t listedAt = m_curUiList.size();
    m_curUiList.push_back(id);
    UIObject* ui = createUi(id, param);
    // A listed screen that could not be built did not open: it is unlisted and nothing is
    // announced for it. An id without a screen is still announced, as the flows opening such ids expect.
    if (!ui && UIIdTable::find(id)) {
        unlist(listedAt, id);
        Log::sharedLog()->logError("showUIById: the screen of UI %d could not be built", id);
        return nullptr;
    }
    Log::sharedLog()->logInfo(4, "===showUIById:%d  - 2", id);
    // For an id without a table row ui is null here; addUiObject ignores it, and the notification
    // and the report below still go out.
    addUiObject(ui);
    Log::sharedLog()->logInfo(4, "===showUIById:%d  - 3", id);
    setIsBackMain(false);
    Log::sharedLog()->logInfo(4, "===showUIById:%d  - 4", id);
    engine::NotificationCenter::getInstance()->postNotification("EVENT_SHOW_UI", engine::Integer::create(id));
    Log::sharedLog()->logInfo(4, "===showUIById:%d  - 10", id);
    if (supportEvent(id)) {
        reportOpening(id);
    }
    Log::sharedLog()->logInfo(4, "===showUIById:%d  - 20", id);
    return ui;
}

// A screen's construction may open or close others, so the entry is checked before it goes.
void UIManager::unlist(size_t index, int id)
{
    if (index < m_curUiList.size() && m_curUiList[index] == id) {
        m_curUiList.erase(m_curUiList.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// Builds a wrapper without registering or attaching it, so the result can go to addUiObject at
// once or to pushUi for later.
UIObject* UIManager::createUi(int id, engine::Ref* param)
{
    if (!UIIdTable::find(id)) {
        return nullptr;
    }
    // For screen 11 the current number of players is passed to the achievement counts before the
    // screen is built.
    if (id == 11) {
        UserData* save = DataManager::shareDataManager()->getUserData();
        save->dealAchievementsCountData(1, static_cast<int>(save->getPlayers()->count()));
    }
    UIObject* ui = UIIdTable::create(id, param);
    if (ui) {
        // addUiObject reads the id back from the wrapper to choose its registry key and layer tag,
        // so it has to be set before the wrapper is attached.
        ui->setUiId(static_cast<unsigned int>(id));
    }
    return ui;
}

// Shared last step of opening and of unparking. The registry entry comes first, so the wrapper is
// already retained and can be found by id when its layer is attached.
void UIManager::addUiObject(UIObject* ui)
{
    if (!ui) {
        return;
    }
    const int id = static_cast<int>(ui->getUiId());
    if (!m_openScreens->objectForKey(id)) {
        m_openScreens->setObject(ui, id);
    }
    if (!m_uiLayer->getChildByTag(id)) {
        attachLayer(ui, id);
    }
    // Adds one hide to each partner open at this moment; closing this screen later takes that one
    // back through closeWrapper.
    setPartnersVisible(id, false);
    Log::sharedLog()->logInfo(1, "===ShowChildrenCount:%d", m_uiLayer->getChildrenCount());
}

// Puts the wrapper's layer on the UI layer under its id as tag, with a dim beneath it where
// needed, and moves the current id to m_lastUIId.
void UIManager::attachLayer(UIObject* ui, int id)
{
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The dim appears only when at least two children are already there, so the first two screens
    // get none. An existing dim is reused, and the loading screen never brings one up.
    if (m_uiLayer->getChildrenCount() > 1 && !m_uiLayer->getChildByTag(kDimTag) && id != kLoading) {
        engine::LayerColor* dim = engine::LayerColor::create();
        dim->setColor(engine::Color3B(0, 0, 0));
        dim->setOpacity(contains(kStrongDim, id) ? 170 : 100);
        dim->setContentSize(win);
        dim->setTag(kDimTag);
        // Added before the screen's layer with the same z of 0, so that the screen is drawn over
        // it.
        m_uiLayer->addChild(dim, 0);
    }
    engine::Layer* layer = ui->getLayer();
    m_uiLayer->addChild(layer, contains(kGuideScreens, id) ? kGuideScreenZ : 0, id);
    if (!contains(kNoPopIn, id)) {
        // Grows from a tenth to full size in 0.2 seconds. The layer's anchor, set to the centre in
        // the UIObject constructor, makes it grow from the middle.
        layer->setScale(0.1f);
        layer->runAction(engine::ScaleTo::create(0.2f, 1.0f));
        engine::SimpleAudioEngine::getInstance()->playEffect("menu.mp3", false);
    }
    m_lastUIId = m_curUIId;
    m_curUIId = id;
}

void UIManager::reportOpening(int id)
{
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::Integer::create(id), "ui_id");
    EventInfo("game_ui", std::to_string(id), 1).trank(details);
}

// ---- closing

void UIManager::removeUIByID(int id)
{
    Log::sharedLog()->logInfo(4, "===removeUIByID:%d", id);
    m_uiLayer->removeChildByTag(id, true);
    closeWrapper(id);
    Log::sharedLog()->logInfo(1, "===removeUIByID:%d do", id);
    Log::sharedLog()->logInfo(1, "===removeChildrenCount:%d", m_uiLayer->getChildrenCount());
    // The buy-role alert, id 84, goes with whichever screen closes, and it must be gone before the
    // children are counted.
    m_uiLayer->removeChildByTag(kBuyRoleAlert, true);
    closeWrapper(kBuyRoleAlert);
    // City, menu and dim make 3, so the dim is removed and the main scene is active again. One
    // more open screen makes 4, and the dim stays.
    if (m_uiLayer->getChildrenCount() <= kBackToMainChildren) {
        m_uiLayer->removeChildByTag(kDimTag, true);
        setIsBackMain(true);
    } else {
        setIsBackMain(false);
    }
    Log::sharedLog()->logInfo(1, "===removeUIByID:%d end", id);
    engine::NotificationCenter::getInstance()->postNotification("EVENT_REMOVE_UI", engine::Integer::create(id));
}

void UIManager::closeWrapper(int id)
{
    UIObject* ui = getUIObject(id);
    if (!ui) {
        return;
    }
    // Removing the registry entry may drop the last reference, yet the listener still runs on the
    // wrapper afterwards. The entry goes first so that a listener asking for this id finds it
    // closed.
    ui->retain();
    setPartnersVisible(id, true);
    m_openScreens->removeObjectForKey(id);
    ui->onCloseUi();
    ui->release();
}

bool UIManager::removeAllUiByMain() { return removeListed(true); }

bool UIManager::removeCurUi() { return removeListed(false); }

// Bulk closes run no close listeners and post nothing, but they do show the partners of what they
// close again, or a screen hidden by a closed partner would stay open and invisible.
bool UIManager::removeListed(bool removeDim)
{
    bool removed = false;
    // Iterates over a copy, so the loop stays valid if a removal leads to a change of m_curUiList.
    const std::vector<int> listed = m_curUiList;
    for (int id : listed) {
        if (contains(kKeptByBulkClose, id)) {
            continue;
        }
        removed = true;
        m_uiLayer->removeChildByTag(id, true);
        // The list can still hold ids closed earlier, because removeUIByID does not take them out.
        // Only a registered wrapper has partners to show again.
        if (getUIObject(id)) {
            setPartnersVisible(id, true);
            m_openScreens->removeObjectForKey(id);
        }
    }
    if (removeDim) {
        m_uiLayer->removeChildByTag(kDimTag, true);
    }
    m_curUiList.clear();
    setIsBackMain(true);
    return removed;
}

void UIManager::removeAllUIObjects()
{
    m_uiLayer->removeAllChildrenWithCleanup(true);
    m_openScreens->removeAllObjects();
}

// Closes through removeUIByID, so listeners and notifications run for each screen. Ids 1, 2 and 3
// have no exemption here, unlike in the bulk closes, and must be in keep to survive.
void UIManager::removeAllUIWithOut(const std::vector<int>& keep)
{
    std::vector<int> registered;
    for (const auto& element : *m_openScreens) {
        registered.push_back(static_cast<int>(element.getIntKey()));
    }
    for (int id : registered) {
        // Asked again for each id, since closing one screen can take others with it, such as the
        // alert 84.
        if (std::find(keep.begin(), keep.end(), id) == keep.end() && hasUIObject(id)) {
            removeUIByID(id);
        }
    }
}

UIObject* UIManager::getUIObject(int id) { return static_cast<UIObject*>(m_openScreens->objectForKey(id)); }

bool UIManager::hasUIObject(int id) { return getUIObject(id) != nullptr; }

// Uses the same nested count as the partner hiding, so each call with hide true needs a matching
// one with false. Returns false when the screen is not open.
bool UIManager::hideUIById(int id, bool hide)
{
    UIObject* ui = getUIObject(id);
    if (!ui) {
        return false;
    }
    ui->setVisible(!hide);
    return true;
}

// Also switches the touch handling of the city's main buttons when the city, id 1, is open;
// setBackMain changes the flag alone.
void UIManager::setIsBackMain(bool backMain)
{
    UIObject* city = getUIObject(1);
    if (city) {
        CityHooks::shared().setMainSceneBtnTouch(city, backMain);
    }
    m_backMain = backMain;
}

void UIManager::tick(float dt)
{
    // The keys are copied first because a tick may open or close screens, which would disturb
    // iteration over the dictionary itself. Each key is looked up again, so a screen closed by an
    // earlier tick is skipped, and one opened meanwhile waits for the next tick.
    std::vector<intptr_t> keys;
    for (const auto& element : *m_openScreens) {
        keys.push_back(element.getIntKey());
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        UIObject* ui = static_cast<UIObject*>(m_openScreens->objectForKey(*key));
        if (!ui) {
            continue;
        }
        // A screen may close itself from its own tick.
        ui->retain();
        ui->tick(dt);
        ui->release();
    }
}

// ---- hide partners

void UIManager::initHideMutexUi()
{
    for (const auto& pair : kHidePairs) {
        addHidePartner(pair[0], pair[1]);
        addHidePartner(pair[1], pair[0]);
    }
}

// Keyed by partner id, so registering the same pair twice leaves one entry and a screen is hidden
// only once per opening.
void UIManager::addHidePartner(int id, int partner)
{
    const std::string key = std::to_string(id);
    auto* partners = static_cast<engine::Dictionary*>(m_hidePartners->objectForKey(key));
    if (!partners) {
        partners = engine::Dictionary::create();
        m_hidePartners->setObject(partners, key);
    }
    partners->setObject(engine::Integer::create(partner), std::to_string(partner));
}

// Reaches only partners that are open now. For example, 60 is paired with 61 and 62: opening 61
// and then 62 over it raises its hide count to 2, and it shows again only after both have closed.
void UIManager::setPartnersVisible(int id, bool visible)
{
    auto* partners = static_cast<engine::Dictionary*>(m_hidePartners->objectForKey(std::to_string(id)));
    if (!partners) {
        return;
    }
    for (const auto& element : *partners) {
        UIObject* partner = getUIObject(static_cast<engine::Integer*>(element.getObject())->getValue());
        if (partner) {
            partner->setVisible(visible);
        }
    }
}

// ---- parked screens

void UIManager::pushUi(UIObject* ui)
{
    if (ui) {
        m_parked->addObject(ui);
    }
}

// Refreshes and attaches all parked wrappers in the order they were parked.
void UIManager::popUi()
{
    engine::Array* parked = m_parked;
    // The local pointer takes over the member's reference, so the member is cleared before
    // assignRetained, which would otherwise release the old array. Wrappers parked during the loop
    // land in the new array, and the release at the end balances the ownership taken here.
    m_parked = nullptr;
    engine::assignRetained(m_parked, engine::Array::create());
    for (engine::Ref* object : *parked) {
        auto* ui = static_cast<UIObject*>(object);
        ui->refreshUi();
        addUiObject(ui);
    }
    parked->release();
}

void UIManager::popUI(int id)
{
    for (engine::Ref* object : *m_parked) {
        auto* ui = static_cast<UIObject*>(object);
        if (static_cast<int>(ui->getUiId()) != id) {
            continue;
        }
        // Leaving the parked array could destroy the wrapper before addUiObject registers it. The
        // return below also matters, since the array being iterated has just changed.
        ui->retain();
        m_parked->removeObject(ui);
        ui->refreshUi();
        addUiObject(ui);
        ui->release();
        return;
    }
}

// Attaches only the wrapper parked last and drops the others. Unlike popUi and popUI it does not
// call refreshUi.
void UIManager::popTopUi()
{
    if (m_parked->empty()) {
        return;
    }
    auto* ui = static_cast<UIObject*>(m_parked->lastObject());
    ui->retain();
    m_parked->removeAllObjects();
    addUiObject(ui);
    ui->release();
}

void UIManager::removeAllPopUi() { m_parked->removeAllObjects(); }

// ---- scroll-view lock

void UIManager::pushCurScrollViewUnEnable() { lockScrollViews(getCurAllScrollView()); }

void UIManager::pushUnEnableScrollView(engine::Array* views)
{
    if (views) {
        // Stores a copy, so later changes to the caller's array do not affect which views are
        // unlocked.
        lockScrollViews(engine::Array::createWithArray(views));
    }
}

void UIManager::pushUnEnableScrollView(engine::Ref* view)
{
    if (view) {
        lockScrollViews(engine::Array::createWithObjects({view}));
    }
}

// Stacks the set at index 0 and switches its views off; popUnEnableScrollView switches on exactly
// the set at index 0, so locks must be undone in reverse order.
void UIManager::lockScrollViews(engine::Array* views)
{
    m_lockedScrollViews->insertObject(views, 0);
    for (engine::Ref* view : *views) {
        setTakesTouches(view, false);
    }
}

void UIManager::popUnEnableScrollView()
{
    if (m_lockedScrollViews->empty()) {
        return;
    }
    auto* views = static_cast<engine::Array*>(m_lockedScrollViews->objectAtIndex(0));
    for (engine::Ref* view : *views) {
        setTakesTouches(view, true);
    }
    m_lockedScrollViews->removeObjectAtIndex(0);
}

// Forgets the locked sets without switching their views on again.
void UIManager::clearUnEnableScrollviewPool() { m_lockedScrollViews->removeAllObjects(); }

engine::Array* UIManager::getCurAllScrollView()
{
    engine::Array* views = engine::Array::create();
    getAllScrollViewChild(m_rootLayer, views);
    return views;
}

// Walks the tree depth first from the node's children; the node itself is not tested. A hidden
// child is skipped with its whole subtree.
void UIManager::getAllScrollViewChild(engine::Node* node, engine::Array* list)
{
    for (engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) {
            continue;
        }
        if (engine::Node* view = lockableScrollView(child)) {
            // A view that is already off is left out along with everything inside it. A nested
            // lock therefore holds only views still on, and undoing it does not wake those of the
            // outer lock.
            if (!takesTouches(view)) {
                continue;
            }
            list->addObject(view);
        }
        getAllScrollViewChild(child, list);
    }
}

// ---- questions of other subsystems

bool UIManager::supportAndroidBackUI()
{
    for (int id : kBackKeyIds) {
        UIObject* ui = getUIObject(id);
        if (ui && !ui->supportBackKey()) {
            return false;
        }
    }
    return true;
}

bool UIManager::supportNoticeUI()
{
    for (int id : kNoticeIds) {
        if (hasUIObject(id)) {
            return false;
        }
    }
    return true;
}

bool UIManager::supportEvent(int id) { return !contains(kNotReported, id); }

// Serves both as the direct call and as its own callback after sign-in. Without a token it starts
// the login and waits for the success event, which brings it back here to test the token again.
void UIManager::startArena(engine::Ref*)
{
    // Dropping the observer first keeps repeated calls from registering it more than once.
    engine::NotificationCenter::getInstance()->removeObserver(this, kLoginSuccess);
    if (!HostHooks::shared().getToken().empty()) {
        // The activity screens are closed only when the arena reports that it started; otherwise
        // they stay.
        if (ModesHooks::shared().startArenaMain()) {
            for (int id : kActivities) {
                removeUIByID(id);
            }
        }
        return;
    }
    HostHooks::shared().gotoLogin(false, "UIManager::startArena");
    engine::NotificationCenter::getInstance()->addObserver(this, callfuncO_selector(UIManager::startArena),
                                                           kLoginSuccess, nullptr);
}
