/*
 * Puts the packs of GiftChargeData on screen one at a time, starts a payment for the pack on show
 * and turns a paid product id into rewards. The list index m_current ties it together: it names
 * both the catalogue entry and the page sprite, and nextView and the openPage methods move it
 * before refreshView shows the result. Buying splits into two halves: onChargeBtn sends the
 * product id to the host, and receiverCharge or receiverChargeNoUI later takes that id back and
 * grants the fields of the matching description. The grant path needs no open screen, so it is
 * static and keeps no state here.
 */
#include "game/shop/store/GiftChargeLayer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/ext/ControlButton.h"
#include "engine/platform/GLView.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/common/EventInfo.h"
#include "game/common/Log.h"
#include "game/common/NodeUtils.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/BattleHooks.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/RedPointManager.h"
#include "game/data/hub/RoleData.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/store/GiftChargeData.h"
#include "game/shop/ShopControls.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"
#include "game/ui/widgets/WidgetHelpers.h"

#include <cstdlib>

namespace {

const int kUiCity = 1;
const int kTouchPriority = -2;
// This makes -3 against the layer's -2. The layer claims and swallows each touch, so the buttons
// need a priority of their own that is served before it.
const int kButtonPriority = kTouchPriority - 1;
const int kGiftBadge = 4;
const int kBadgeSeen = 3;

// A hero reward: made owned and named. A malformed id or a hero owned already is skipped (true,
// nothing named); false when the save did not keep the owned flag.
bool grantHero(const std::string& heroId, std::string& message)
{
    Log::sharedLog()->logInfo(3, "===findRole %s", heroId.c_str());
    RoleData* role = ShopGrant::heroRow(heroId);
    // Both cases count as success, so a hero the player already has does not make the whole
    // purchase fail.
    if (!role || role->getISOwen()) {
        return true;
    }
    if (!DataManager::shareDataManager()->ownHero(role)) {
        return false;
    }
    // Reached only once ownHero has succeeded, so neither the temporary role nor the message ever
    // names a hero that was not kept.
    DataManager::shareDataManager()->setTempRoleData(role);
    message += ShopGrant::heroName(heroId);
    return true;
}

// One reward field "id:count" of a bought pack: granted, and its name appended to the message. A
// malformed field or a reward the catalogue does not take is skipped (true, nothing named); false
// when the save did not keep the grant, so that the purchase fails as a whole.
bool grantField(const std::string& field, std::string& message)
{
    // With "5:20" the id is 5 and the count 20, and the message gains the item's name and "*20".
    // With "0:1001" the id 0 sends the second part to grantHero as a hero id instead of a count.
    const std::vector<std::string> parts = split(field, ":");
    if (parts.size() < 2) {
        Log::sharedLog()->logInfo(3, "===GiftChargeLayer: reward \"%s\" skipped", field.c_str());
        return true;
    }
    const int id = std::atoi(parts[0].c_str());
    if (id == 0) {
        return grantHero(parts[1], message);
    }
    const int count = std::atoi(parts[1].c_str());
    // Asked before granting so that the two outcomes stay apart: an unknown reward is skipped and
    // the purchase goes on, while a false from grantItem below stops it.
    if (!ShopGrant::isCatalogued(id, count)) {
        Log::sharedLog()->logInfo(3, "===GiftChargeLayer: reward \"%s\" is not in the item table, skipped",
                                  field.c_str());
        return true;
    }
    if (!ShopGrant::grantItem(id, count)) {
        return false;
    }
    if (id <= 99) {
        Log::sharedLog()->logInfo(3, "=====>ver_item[0] %s", parts[0].c_str());
    }
    message += ShopGrant::itemName(id) + "*" + parts[1];
    return true;
}

} // namespace

bool GiftChargeLayer::isViewToShow()
{
    return GiftChargeData::sharedManager()->isViewToShow();
}

bool GiftChargeLayer::isPageToShow(int index)
{
    return GiftChargeData::sharedManager()->isPageToShow(index);
}

bool GiftChargeLayer::isGiftToShow(int id)
{
    return GiftChargeData::sharedManager()->isGiftToShow(id);
}

int GiftChargeLayer::getHeroGiftByRoleId(const std::string& roleId)
{
    return GiftChargeData::sharedManager()->getHeroGiftByRoleId(roleId);
}

bool GiftChargeLayer::isGiftChargePay(const std::string& productId)
{
    return GiftChargeData::sharedManager()->isGiftChargePay(productId);
}

bool GiftChargeLayer::receiverChargeNoUI(const std::string& productId)
{
    Log::sharedLog()->logInfo(3, "===GiftChargeLayer::receiverChargeNoUI(%s)", productId.c_str());
    std::string data;
    std::string hero;
    // The pack is marked bought here, before a single reward is granted. A false return further
    // down therefore leaves a mark and perhaps some rewards behind, which the caller has to take
    // back.
    if (!GiftChargeData::sharedManager()->receiverCharge(productId, data, hero)) {
        return false;
    }
    Log::sharedLog()->logInfo(3, "===receiverChargeNoUI:gift=%s", data.c_str());
    std::string message = VZLanguage::share()->getString("获得") + " ";
    const std::vector<std::string> fields = split(data, ";");
    // Fields 0 to 2 describe the product, so rewards start at 3. For "x;p1;6;0:1001;5:20" the loop
    // grants hero 1001 at i = 3 and 20 of item 5 at i = 4. A description with three fields or
    // fewer grants nothing and still succeeds.
    for (size_t i = 3; i < fields.size(); ++i) {
        if (i > 3) {
            message += ",";
        }
        if (!grantField(fields[i], message)) {
            Log::sharedLog()->logInfo(3, "===receiverChargeNoUI: reward \"%s\" was not kept", fields[i].c_str());
            return false;
        }
    }
    // Posted after the loop, so listeners are told only once all the rewards are in place; a pack
    // without hero text posts nothing.
    if (!hero.empty()) {
        engine::NotificationCenter::getInstance()->postNotification("EVENT_COMBAT_CHANGE",
                                                                   dictBuyHeroData(hero, nullptr));
    }
    Toast::sharedToast()->showSystemRemind(message);
    return true;
}

void GiftChargeLayer::trankEvent(const std::string& productId, int uiId)
{
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::String::create(productId), "libao_id");
    details->setObject(engine::Integer::create(uiId), "ui_id");
    EventInfo("game_libao", productId, uiId).trank(details);
}

bool GiftChargeLayer::openPageOf(UIObject* screen, int index)
{
    // The result is null when the wrapper carries no gift-pack screen, hence the check before the
    // call.
    GiftChargeLayer* gifts = screenOf<GiftChargeLayer>(screen);
    return gifts && gifts->openPageToShow(index);
}

GiftChargeLayer* GiftChargeLayer::create()
{
    return engine::createWithInit<GiftChargeLayer>();
}

GiftChargeLayer::GiftChargeLayer()
{
    VZLeakUtils::share()->addClass("GiftChargeLayer");
}

GiftChargeLayer::~GiftChargeLayer()
{
    VZLeakUtils::share()->removeClass("GiftChargeLayer");
}

bool GiftChargeLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    setContentSize(engine::Size(570, 440));
    setAnchorPoint(engine::Point(0, 0));
    m_background = createSpriteByFileName("common/ui_common_BG16.png");
    m_background->setPosition(engine::Point(285, 210));
    addChild(m_background);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // The callback holds a bare pointer to this layer, so the observer has to be removed before
    // the layer goes away; onExit does that.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref*) { setBuying(false); }, "EVENT_PAY_NOTICE", nullptr);
    // False means that no pack is on offer, and nextView has by then arranged the close. init
    // still answers true, because the layer must exist and run for the scheduled close to happen.
    // The arrows and the close button are not built in that case, so getArrow gives null.
    if (initGiftView()) {
        addArrowsAndClose();
    } else {
        Log::sharedLog()->logInfo(3, "======>initGiftView false");
    }
    return true;
}

engine::Sprite* GiftChargeLayer::createPage(const GiftItem& item)
{
    const float scale = engine::GLView::getInstance()->getContentScaleFactor();
    engine::Sprite* page = createSpriteByFileName(item.image);
    const engine::Size background = m_background->getContentSize();
    page->setPosition(engine::Point(background.width / 2, 12 + background.height / 2));
    const engine::Size size = page->getContentSize();
    // One box serves both labels: the title hangs from its top left corner, 10 in from the page's
    // edges, while the price is centred in the box and tilted.
    const engine::Size box(size.width - 100, 100);
    engine::LabelTTF* title = engine::LabelTTF::create(VZLanguage::share()->getString(item.nameKey), "Arial",
                                                       36 / scale, box, engine::TextHAlign::Left, engine::TextVAlign::Top);
    title->setAnchorPoint(engine::Point(0, 1));
    title->setPosition(engine::Point(10, size.height - 10));
    page->addChild(title, 5);
    const std::vector<std::string> fields = split(item.data, ";");
    // A description with fewer than three fields shows the price 0 rather than reading past the
    // end.
    const int price = fields.size() > 2 ? std::atoi(fields[2].c_str()) : 0;
    engine::LabelTTF* priceLabel = engine::LabelTTF::create(priceText(price), "Arial", 26 / scale, box,
                                                            engine::TextHAlign::Center, engine::TextVAlign::Center);
    priceLabel->setPosition(engine::Point(80, 15));
    priceLabel->setRotation(-10);
    page->addChild(priceLabel, 5);
    return page;
}

bool GiftChargeLayer::initGiftView()
{
    GiftChargeData* gifts = GiftChargeData::sharedManager();
    // Each pack gets a page, even one not on offer, so that a position in m_pages equals the
    // catalogue's list index. Leaving out hidden packs would make refreshView show the wrong page.
    for (int i = 0; i < gifts->getItemCount(); ++i) {
        GiftItem item;
        gifts->getItem(i, item);
        engine::Sprite* page = createPage(item);
        m_background->addChild(page, 3);
        m_pages.push_back(page);
    }
    const engine::Size background = m_background->getContentSize();
    m_buyButton = addPictureButton(m_background,
                                   {"common/ui_common_BTN07.png", "common/ui_common_BTN08.png", engine::Size(97, 56),
                                    engine::Point(background.width / 2 + 4, 50), "click.mp3",
                                    cccontrol_selector(GiftChargeLayer::onChargeBtn)},
                                   this, 5, kButtonPriority);
    m_buyCaption = createShopLabel(VZLanguage::share()->getString("购买"), 28, engine::Color3B(188, 255, 151));
    m_buyCaption->setPosition(m_buyButton->getPosition() + engine::Point(4, 0));
    m_background->addChild(m_buyCaption, 10);
    // The button and its caption must exist by now, since refreshView reads both. When the first
    // pack is no longer on offer, the search moves right from it, and its result becomes the
    // result of the whole setup.
    if (gifts->isPageToShow(m_current)) {
        refreshView();
        return true;
    }
    return nextView(1);
}

void GiftChargeLayer::addArrowsAndClose()
{
    const engine::Size background = m_background->getContentSize();
    const engine::Size arrow(100, 100);
    const float middle = background.height / 2;
    m_left = addPictureButton(m_background,
                              {"hero/UI_hero_BTN43.png", "hero/UI_hero_BTN44.png", arrow, engine::Point(-20, middle),
                               "click.mp3", cccontrol_selector(GiftChargeLayer::onLeft)},
                              this, 100, kButtonPriority);
    m_right = addPictureButton(m_background,
                               {"hero/UI_hero_BTN41.png", "hero/UI_hero_BTN42.png", arrow,
                                engine::Point(background.width + 20, middle), "click.mp3",
                                cccontrol_selector(GiftChargeLayer::onRight)},
                               this, 100, kButtonPriority);
    engine::ControlButton* close = addPictureButton(m_background,
                     {"common/ui_common_X01.png", "common/ui_common_X01.png", engine::Size(88, 80),
                      engine::Point(background.width - 7, background.height - 14), "close.mp3",
                      cccontrol_selector(GiftChargeLayer::onClose)},
                     this, 100, kButtonPriority);
    close->setName("btn_close");
}

void GiftChargeLayer::refreshView()
{
    Log::sharedLog()->logInfo(3, "====>index:%d", m_current);
    for (size_t i = 0; i < m_pages.size(); ++i) {
        m_pages[i]->setVisible(static_cast<int>(i) == m_current);
    }
    // Computed afresh from the button's position, so repeated calls do not make the caption drift.
    // It replaces the offset set when the caption was built.
    m_buyCaption->setPosition(m_buyButton->getPosition() + engine::Point(0, 5));
}

bool GiftChargeLayer::openPageToShow(int index)
{
    // Checked before m_current changes, so a refused index leaves the page on show as it was.
    if (!GiftChargeData::sharedManager()->isPageToShow(index)) {
        return false;
    }
    m_current = index;
    refreshView();
    return true;
}

bool GiftChargeLayer::openRandomPageToShow()
{
    // The draw gives -1 when no pack is visible, and that goes straight in, so isPageToShow has to
    // refuse -1.
    return openPageToShow(GiftChargeData::sharedManager()->getRandomPage());
}

bool GiftChargeLayer::openPageToGift(int id)
{
    GiftItem item;
    const int index = GiftChargeData::sharedManager()->getIndexById(id, item);
    return index >= 0 && openPageToShow(index);
}

bool GiftChargeLayer::nextView(int step)
{
    GiftChargeData* gifts = GiftChargeData::sharedManager();
    // The walk wraps and can come back to its starting page, so a single remaining pack is found
    // again. With six packs, m_current 4, step 1 and pack index 5 off offer, it tries 5, then
    // wraps to 0 and stops there if that one is on offer. The outer condition ends the loop when
    // no pack is left to find.
    while (gifts->isViewToShow()) {
        m_current = gifts->nextView(m_current, step);
        if (gifts->isPageToShow(m_current)) {
            refreshView();
            return true;
        }
        // A step of 0 only tests the current page. It would never move on, so without this exit
        // the loop would spin forever while another pack is on offer.
        if (step == 0) {
            Log::sharedLog()->logInfo(3, "===isViewToShow addIdx=0 false");
            closeScreen();
            return false;
        }
    }
    Log::sharedLog()->logInfo(3, "===isViewToShow() false");
    closeScreen();
    return false;
}

// The screen closes at once when it is open; one still being built is closed on its first frame.
void GiftChargeLayer::closeScreen()
{
    UIManager* ui = UIManager::shareManager();
    // During init the manager does not yet hold this layer under its id, so the close is put off
    // to a later frame. Comparing with this also keeps another gift-pack screen from being taken
    // for this one.
    if (screenOf<GiftChargeLayer>(ui->getUIObject(kUiId)) == this) {
        ui->removeUIByID(kUiId);
        return;
    }
    scheduleOnce([](float) { UIManager::shareManager()->removeUIByID(kUiId); }, "close", 0);
}

void GiftChargeLayer::onChargeBtn(engine::Ref*, engine::ControlEvent)
{
    GiftItem item;
    if (!GiftChargeData::sharedManager()->getItem(m_current, item) || item.data.empty()) {
        return;
    }
    Log::sharedLog()->logInfo(3, "===>chargeData=%s", item.data.c_str());
    const std::vector<std::string> fields = split(item.data, ";");
    // Four fields are the least a sale needs: the product id at 1, the price at 2 and at least one
    // reward at 3.
    if (fields.size() < 4) {
        Log::sharedLog()->logInfo(3, "===>chargeData split size:%lu", static_cast<unsigned long>(fields.size()));
        return;
    }
    Log::sharedLog()->logInfo(3, "===> torec chargeData=%s", item.data.c_str());
    // Without a login token no payment starts and the buying flag stays clear; the player has to
    // press the button again after logging in.
    if (InterfaceManager::getToken().empty()) {
        Toast::sharedToast()->showSystemRemind(VZLanguage::share()->getString("正在尝试登录，请稍后。"));
        InterfaceManager::gotoLogin(false, "GiftChargeLayer::onChargeBtn()");
        return;
    }
    // Set before gotoPay, so that an answer arriving during that call clears the flag after it was
    // set. The other order could leave the flag stuck, and with it the back key blocked.
    setBuying(true);
    InterfaceManager::gotoPay(fields[1], "0_0", std::atoi(fields[2].c_str()));
}

void GiftChargeLayer::onLeft(engine::Ref*, engine::ControlEvent)
{
    nextView(-1);
}

void GiftChargeLayer::onRight(engine::Ref*, engine::ControlEvent)
{
    nextView(1);
}

void GiftChargeLayer::onClose(engine::Ref*, engine::ControlEvent)
{
    // With no city screen open and a test hero in use, closing leads back to the main city. This
    // path and the badge change below belong to the close button; closeScreen and receiverCharge
    // remove the screen without them.
    if (!UIManager::shareManager()->hasUIObject(kUiCity) && DataManager::shareDataManager()->getISTestHero()) {
        BattleHooks::shared().returnMainCity();
    }
    UIManager::shareManager()->removeUIByID(kUiId);
    RedPointManager::shareManager()->setRedPointStatus(kGiftBadge, kBadgeSeen);
}

void GiftChargeLayer::onExit()
{
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    engine::Layer::onExit();
}

bool GiftChargeLayer::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    // Claiming the touch, together with the swallowing set in init, keeps it from reaching what
    // lies beneath the dialog.
    return true;
}

bool GiftChargeLayer::receiverCharge(const std::string& productId)
{
    Log::sharedLog()->logInfo(3, "===GiftChargeLayer::receiverCharge(%s)", productId.c_str());
    if (!receiverChargeNoUI(productId)) {
        return false;
    }
    // The event needs the source id of this screen, so it is sent while the screen is still open.
    // Removing the screen comes last because it may release this layer; no member is used after
    // it.
    trankEvent(productId, getSourceId());
    setBuying(false);
    UIManager::shareManager()->removeUIByID(kUiId);
    return true;
}
