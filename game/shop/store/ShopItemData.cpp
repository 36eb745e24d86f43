/*
 * Reads one shop item from its JSON element and answers for its title and price in the current
 * language. initData has to succeed before the getters mean anything; when it returns false, some
 * fields may already be filled.
 */
#include "game/shop/store/ShopItemData.h"

#include "game/common/JsonConfig.h"
#include "game/common/VZLanguage.h"


namespace {

const int kChinese = 1;

// The format with its one "%d" replaced by the number.
std::string productOf(const std::string& format, int count)
{
    // With the format "pack.%d" and the count 500 the result is "pack.500"; the 2 skips the
    // placeholder itself. A format without "%d" is returned unchanged.
    const size_t at = format.find("%d");
    if (at == std::string::npos) {
        return format;
    }
    return format.substr(0, at) + std::to_string(count) + format.substr(at + 2);
}

} // namespace

bool ShopItemData::initData(const rapidjson::Value& element, const std::string& productIdFormat)
{
    if (!element.IsObject()) {
        return false;
    }
    icon = jsonText(element, "icon");
    itemId = jsonInt(element, "itemId");
    recordType = jsonInt(element, "type");
    if (!num.init(jsonText(element, "num"))) {
        return false;
    }
    title = jsonText(element, "title");
    ext = jsonText(element, "ext");
    if (!priceRmb.init(jsonText(element, "price(rmb)")) || !priceKRW.init(jsonText(element, "price(KRW)"))) {
        return false;
    }
    productId = jsonText(element, "productId");
    if (productId.empty()) {
        // Relies on num having been parsed above, because its second part is the count that goes
        // into the name.
        productId = productOf(productIdFormat, num.second);
    }
    return true;
}

std::string ShopItemData::getTitle() const
{
    return VZLanguage::share()->getString(title);
}

const strSepData& ShopItemData::currentPrice() const
{
    // getType and getPrice both read through here, so the price kind and the amount come from the
    // same pair.
    return VZLanguage::share()->getCurrentLanguage() == kChinese ? priceRmb : priceKRW;
}

int ShopItemData::getType() const
{
    return currentPrice().first;
}

int ShopItemData::getPrice() const
{
    return currentPrice().second;
}

std::string ShopItemData::getPriceString() const
{
    return std::to_string(priceRmb.second) + "rmb";
}
