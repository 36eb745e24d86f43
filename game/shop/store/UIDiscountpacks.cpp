/*
 * Shows the discount pack on sale, starts its purchase and grants its rewards. Everything comes
 * from one ";"-separated pack record: price, product id, one or more "id,count" rewards, picture
 * address and version. The settings store keeps the version last seen and whether that version was
 * bought, and init reads both before it decides on picture and buy button. The grant works from
 * the record alone, so it can run with or without the screen; RemoveUi adds the sales event and
 * closes the screen.
 */
#include "game/shop/store/UIDiscountpacks.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/TouchGroup.h"
#include "game/common/EventInfo.h"
#include "game/common/HTTPManager.h"
#include "game/common/Log.h"
#include "game/common/StringUtils.h"
#include "game/common/VZLanguage.h"
#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/ShopGrant.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/WidgetUtils.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char* const kLayout = "newRes/ui/QVN_2.2.0_1.json";
const char* const kBoughtKey = "Discountpacks";
const char* const kVersionKey = "DiscountpacksVersion";
// Price, product id, one reward, picture address and version: the shortest record that describes a
// pack.
const size_t kLeastFields = 5;
const int kTouchPriority = 1;

engine::UserDefault* settings()
{
    return engine::UserDefault::getInstance();
}

std::string picturePath()
{
    return engine::FileUtils::getInstance()->getWritablePath() + UIDiscountpacks::kPictureFile;
}

// A new version: not bought, its picture not cached yet.
void startVersion(int version, bool dropPicture)
{
    settings()->setIntegerForKey(kVersionKey, version);
    settings()->setIntegerForKey(kBoughtKey, 0);
    settings()->flush();
    // The file name is the same for each version, so a picture left behind would be shown for the
    // new pack.
    if (dropPicture && engine::FileUtils::getInstance()->isFileExist(picturePath())) {
        std::remove(picturePath().c_str());
    }
}

} // namespace

const char* const UIDiscountpacks::kPictureTag = "11111111";
const char* const UIDiscountpacks::kPictureFile = "X1.png";

UIDiscountpacks* UIDiscountpacks::create()
{
    return engine::createWithInit<UIDiscountpacks>();
}

// Grants every reward of the current pack and returns its product id, or an empty string when
// nothing is on sale or a reward was not kept. Callers use the empty string as the sign of
// failure.
std::string UIDiscountpacks::RemoveNoUi(const std::string& productId, bool)
{
    Log::sharedLog()->logInfo(3, "===UIDiscountpacks::RemoveNoUi(%s)", productId.c_str());
    const std::vector<std::string> fields = split(DataManager::shareDataManager()->getDiscountpacks(), ";");
    if (fields.size() < kLeastFields) {
        Log::sharedLog()->logInfo(3, "===UIDiscountpacks::RemoveNoUi: no pack on sale, nothing granted");
        return "";
    }
    std::string message;
    // Rewards lie between the first two and the last two fields. A record of 5 fields has one
    // reward at index 2; one of 7 fields has three, at 2 to 4.
    for (size_t i = 2; i + 2 < fields.size(); ++i) {
        const std::vector<std::string> reward = split(fields[i], ",");
        const int id = std::atoi(reward[0].c_str());
        const std::string count = reward.size() > 1 ? reward[1] : "";
        // A reward that the catalogue check refuses is left out and the others are still granted.
        // One that passes but cannot be granted ends the method below, before the bought mark is
        // set.
        if (!ShopGrant::isCatalogued(id, std::atoi(count.c_str()))) {
            Log::sharedLog()->logInfo(3, "===UIDiscountpacks::RemoveNoUi: reward \"%s\" skipped", fields[i].c_str());
            continue;
        }
        if (!ShopGrant::grantItem(id, std::atoi(count.c_str()))) {
            Log::sharedLog()->logInfo(3, "===UIDiscountpacks::RemoveNoUi: reward \"%s\" was not kept", fields[i].c_str());
            return "";
        }
        message += ShopGrant::itemName(id) + "x" + count + "、";
    }
    Toast::sharedToast()->showSystemRemind(message);
    // Set after the last reward, so a pack that stopped halfway stays on sale. readPack reads this
    // mark the next time the screen is built.
    settings()->setIntegerForKey(kBoughtKey, 1);
    settings()->flush();
    return fields[1];
}

void UIDiscountpacks::trankEvent(const std::string& productId, int uiId)
{
    engine::Dictionary* details = engine::Dictionary::create();
    details->setObject(engine::Integer::create(uiId), "ui_id");
    EventInfo("game_discount_pack", productId, 1).trank(details);
}

UIDiscountpacks::UIDiscountpacks()
    : m_Btok(nullptr), m_BtClose(nullptr)
{
    VZLeakUtils::share()->addClass("UIDiscountpacks");
}

UIDiscountpacks::~UIDiscountpacks()
{
    VZLeakUtils::share()->removeClass("UIDiscountpacks");
    // The HTTP client may still be working on the request when the screen goes. Without clearing
    // the callback, a late answer would call into a destroyed object.
    if (m_request) {
        m_request->setResponseCallback(nullptr, nullptr);
        m_request->release();
    }
}

bool UIDiscountpacks::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    m_root = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayout);
    // seekWidgetByName is not called when the layout failed to load, so a missing file and a
    // missing panel end in the same error.
    engine::ui::Widget* panel = m_root ? m_root->seekWidgetByName("PAL_diban") : nullptr;
    if (!panel) {
        Log::sharedLog()->logError("UIDiscountpacks: the layout %s is missing or has no PAL_diban", kLayout);
        return false;
    }
    m_widgets = engine::ui::TouchGroup::create();
    m_widgets->addWidget(m_root);
    const engine::Size size = panel->getContentSize();
    // Shifts the widgets by half the panel so that its middle lies on the layer's origin: a 600 by
    // 400 panel goes to (-300, -200).
    m_widgets->setPosition(engine::Point(-size.width / 2, -size.height / 2));
    addChild(m_widgets);
    m_BtClose = panel->getChildByName("BTN_close");
    m_Btok = panel->getChildByName("BTN_buy");
    WidgetUtils::btnAddTouchEventListener(panel, "BTN_close", false, this, toucheventselector(UIDiscountpacks::onClose));
    WidgetUtils::btnAddTouchEventListener(panel, "BTN_buy", false, this, toucheventselector(UIDiscountpacks::onBuy));
    auto* caption = dynamic_cast<engine::ui::Label*>(m_root->seekWidgetByName("Label_6"));
    if (caption) {
        caption->setText(VZLanguage::share()->getString("购买"));
    }
    // Must run before the file check: it sets the picture address that requestPicture needs, and
    // it may delete the cached picture of an older version.
    const bool bought = readPack();
    if (engine::FileUtils::getInstance()->isFileExist(picturePath())) {
        showPicture(picturePath());
    } else {
        requestPicture();
    }
    setContentSize(size);
    setAnchorPoint(engine::Point(0, 0));
    if (bought) {
        if (caption) {
            caption->setVisible(false);
        }
        // For a bought pack the button is hidden and its touch switched off, so the same version
        // cannot be paid for again from here.
        if (m_Btok) {
            m_Btok->setVisible(false);
            m_Btok->setTouchEnabled(false);
        }
    }
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

// Copies the pack record into the members and returns whether this version was bought already. It
// also writes the settings, because a changed version resets the bought mark.
bool UIDiscountpacks::readPack()
{
    const std::vector<std::string> fields = split(DataManager::shareDataManager()->getDiscountpacks(), ";");
    const int version = std::atoi(fields.back().c_str());
    bool bought = settings()->getIntegerForKey(kBoughtKey, 0) == 1;
    if (fields.size() >= kLeastFields) {
        m_price = std::atoi(fields[0].c_str());
        m_productId = fields[1];
        m_pictureUrl = fields[fields.size() - 2];
        // With version 3 stored and 4 in the record, the mark goes back to 0, the old picture is
        // deleted and the pack is on sale again.
        if (version != settings()->getIntegerForKey(kVersionKey, 0)) {
            startVersion(version, true);
            bought = false;
        }
    }
    if (!bought) {
        settings()->setIntegerForKey(kVersionKey, version);
        // Reached by a bought pack only when the record is too short, since a full record has had
        // its version matched above. The mark is reset here too, but the cached picture stays.
        settings()->flush();
    } else if (version != settings()->getIntegerForKey(kVersionKey, 0)) {
        startVersion(version, false);
        bought = false;
    }
    return bought;
}

void UIDiscountpacks::showPicture(const std::string& path)
{
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(m_root->seekWidgetByName("IMG_libao"))) {
        // The path does not change between downloads, so the texture cache would keep returning
        // the old picture under that key.
        engine::TextureCache::getInstance()->removeTextureForKey(path);
        image->loadTexture(path, engine::ui::UI_TEX_TYPE_LOCAL);
    }
}

void UIDiscountpacks::requestPicture()
{
    if (m_pictureUrl.empty()) {
        return;
    }
    m_request = engine::HttpRequest::create();
    // The screen keeps its own reference so that the destructor can still detach the callback; the
    // release there pairs with this one.
    m_request->retain();
    m_request->setUrl(m_pictureUrl);
    m_request->setRequestType(engine::HttpRequest::Type::kHttpGet);
    m_request->setTag(kPictureTag);
    m_request->setResponseCallback(this, httpresponse_selector(UIDiscountpacks::onHttpRequestCompleted));
    engine::HttpClient::getInstance()->send(m_request);
}

// Only a whole picture replaces the cached one.
void UIDiscountpacks::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response)
{
    // The tests run from left to right: a null response is ruled out before it is read, and the
    // file is written last, once status and tag are accepted.
    if (!response || response->getResponseCode() != 200 || response->getHttpRequest()->getTag().empty() ||
        !storeCheckedDownload(response, kPictureFile)) {
        return;
    }
    DataManager::shareDataManager()->setDiscountpacksImg(picturePath());
    showPicture(picturePath());
}

// Acts when the finger lifts, so one press starts one payment. Nothing is granted here: the
// rewards follow when the host's answer reaches PurchaseGrants.
void UIDiscountpacks::onBuy(engine::Ref*, engine::ui::TouchEventType type)
{
    if (type != engine::ui::TOUCH_EVENT_ENDED) {
        return;
    }
    if (m_productId.empty()) {
        Log::sharedLog()->logInfo(3, "UIDiscountpacks: no pack on sale");
        return;
    }
    char payload[16];
    // The payload is this screen's UI id alone, not an "id_count" pair, because the rewards are
    // read from the pack record. An int needs at most 12 bytes with its end mark, so 16 are
    // enough.
    std::snprintf(payload, sizeof payload, "%d", kUiId);
    InterfaceManager::gotoPay(m_productId, payload, m_price);
    engine::SimpleAudioEngine::getInstance()->playEffect("click.mp3", false);
}

void UIDiscountpacks::onClose(engine::Ref*, engine::ui::TouchEventType type)
{
    // The sound plays on the press and the screen goes on the release. Removal may destroy this
    // object, so it comes last.
    if (type == engine::ui::TOUCH_EVENT_BEGAN) {
        engine::SimpleAudioEngine::getInstance()->playEffect("close.mp3", false);
    } else if (type == engine::ui::TOUCH_EVENT_ENDED) {
        UIManager::shareManager()->removeUIByID(kUiId);
    }
}

bool UIDiscountpacks::ccTouchBegan(engine::Touch*, engine::TouchEvent*)
{
    return true;
}

// Grants the pack while its screen is open. If the grant fails, the screen stays and no sale is
// reported.
bool UIDiscountpacks::RemoveUi(const std::string& productId, bool flag)
{
    Log::sharedLog()->logInfo(3, "===UIDiscountpacks::RemoveUi(%s)", productId.c_str());
    const std::string product = RemoveNoUi(productId, flag);
    if (product.empty()) {
        return false;
    }
    // The source id belongs to this screen, so the event is sent before the removal, which may
    // destroy it.
    trankEvent(product, getSourceId());
    UIManager::shareManager()->removeUIByID(kUiId);
    return true;
}
