/*
 * Loads the shop catalogue into one JSON document and answers from it on demand. The constructor
 * copies the category buttons out, while item lists are rebuilt from the document at each request,
 * so callers own what they get. Product lookups go through that same building of items, one sale
 * category after another. The host's price list arrives separately and touches only its own list
 * and flag.
 */
#include "game/shop/store/NewShopData.h"

#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"
#include "game/host/InterfaceManager.h"

#include <rapidjson/error/en.h>

namespace {

const char* const kFile = "data/recharge.txt";
const char* const kSaleCategories[] = {"diamond", "coin", "other"};

} // namespace

NewShopData* NewShopData::sharedManager()
{
    static NewShopData* shop = new NewShopData();
    return shop;
}

NewShopData::NewShopData()
{
    VZLeakUtils::share()->addClass("NewShopData");
    m_document.SetObject();
    // Without online prices there is nothing to wait for, so the flag starts true; otherwise it
    // stays false until skusInforCallback parses an answer.
    m_skuOnCallback = !InterfaceManager::isSkuOnline();
    init();
}

NewShopData::~NewShopData()
{
    VZLeakUtils::share()->removeClass("NewShopData");
}

void NewShopData::init()
{
    rapidjson::Document document;
    if (!readJsonDocument(kFile, true, document)) {
        return;
    }
    // Swap takes over the parsed tree together with its allocator, so the values outlive the local
    // document.
    m_document.Swap(document);
    m_btnVec.clear();
    const rapidjson::Value* buttons = jsonArray(m_document, "btn_key");
    if (!buttons) {
        return;
    }
    for (const rapidjson::Value& button : buttons->GetArray()) {
        m_btnVec.push_back({jsonText(button, "btn_name"), jsonText(button, "key"), jsonText(button, "rotation")});
    }
}

std::vector<ShopLeftBtnData> NewShopData::getBtnVec() const
{
    return m_btnVec;
}

bool NewShopData::getSkuOnCallback() const
{
    return m_skuOnCallback;
}

std::vector<ShopItemData> NewShopData::getShopItemData(const std::string& key)
{
    std::vector<ShopItemData> items;
    if (!m_document.IsObject()) {
        return items;
    }
    const auto pid = m_document.FindMember("recharge_pid");
    const std::string format =
        pid == m_document.MemberEnd() ? "" : readJsonPlatformAppType(pid->value, "", kFile);
    const rapidjson::Value* list = jsonArray(m_document, key.c_str());
    if (!list) {
        return items;
    }
    for (const rapidjson::Value& element : list->GetArray()) {
        ShopItemData item;
        if (item.initData(element, format)) {
            items.push_back(item);
        }
    }
    return items;
}

bool NewShopData::findShopProduct(const std::string& productId, ShopItemData& out)
{
    for (const char* category : kSaleCategories) {
        // The list is built anew for each category and dies with its loop, so the match is copied
        // into out. An id present in two categories resolves to the earlier one, and out stays
        // untouched when nothing matches.
        for (const ShopItemData& item : getShopItemData(category)) {
            if (item.productId == productId) {
                out = item;
                return true;
            }
        }
    }
    return false;
}

bool NewShopData::isShopProductID(const std::string& productId)
{
    ShopItemData item;
    return findShopProduct(productId, item);
}

bool NewShopData::skusInforCallback(const std::string& json)
{
    if (json.empty()) {
        return false;
    }
    rapidjson::Document document;
    document.Parse(json.c_str());
    // Text that does not parse leaves the earlier list and flag as they were.
    if (document.HasParseError()) {
        Log::sharedLog()->logInfo(3, "GetParseError(%s) %s\n", "skusInforCallback",
                                  rapidjson::GetParseError_En(document.GetParseError()));
        return false;
    }
    // Any text that parses counts as the host's answer: {"items": []} sets the flag, drops the
    // earlier products and returns false.
    m_skuOnCallback = true;
    m_skuItems.clear();
    const rapidjson::Value* items = jsonArray(document, "items");
    if (!items) {
        return false;
    }
    for (const rapidjson::Value& sku : items->GetArray()) {
        m_skuItems.push_back({jsonText(sku, "productId"), jsonText(sku, "productId_game"), jsonText(sku, "price"),
                              jsonText(sku, "price_amount"), jsonText(sku, "price_currency_code"), jsonText(sku, "title"),
                              jsonText(sku, "description")});
    }
    return !m_skuItems.empty();
}

bool isShopItemProduct(std::vector<ShopItemData>& items, const std::string& productId)
{
    for (const ShopItemData& item : items) {
        if (item.productId == productId) {
            return true;
        }
    }
    return false;
}
