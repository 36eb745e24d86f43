/*
 * Turns the placement rows of the advertising document into records. A lookup by name parses the
 * document again, builds the full list and searches it, so the caller gets a copy that does not
 * depend on the parsed JSON.
 */
#include "game/shop/videos/ADPlaceMent.h"

#include "game/common/JsonConfig.h"

#include <cstdlib>

namespace {

const char* const kFile = "data/ad.txt";

// A number stored as text; an absent or empty text keeps the default.
int numberOf(const rapidjson::Value& object, const char* key, int defaultValue)
{
    const std::string text = jsonText(object, key);
    // Text without leading digits converts to 0; the default applies only to an empty text.
    return text.empty() ? defaultValue : std::atoi(text.c_str());
}

} // namespace

bool ADPlaceMent::initData(const rapidjson::Value& object)
{
    name = jsonText(object, "name");
    showTime = numberOf(object, "show_time", showTime);
    rewardType = numberOf(object, "reward_type", rewardType);
    rewardIndex = numberOf(object, "reward_index", rewardIndex);
    adUiId = jsonText(object, "ad_ui_id");
    countDown = numberOf(object, "CountDown", countDown);
    // An absent key turns the flag off, although the member starts as true.
    enable = jsonText(object, "enable") == "1";
    return true;
}

bool readAdDocument(rapidjson::Document& document)
{
    return readJsonDocument(kFile, false, document);
}

bool getAllPlacement(std::vector<ADPlaceMent>& out)
{
    // Emptied before anything can fail, so a failed read never leaves old rows behind;
    // getADPlacement relies on this when it ignores the result.
    out.clear();
    rapidjson::Document document;
    const rapidjson::Value* placements = readAdDocument(document) ? jsonArray(document, "ad_place_ment") : nullptr;
    if (!placements) {
        return false;
    }
    for (const rapidjson::Value& object : placements->GetArray()) {
        ADPlaceMent placement;
        placement.initData(object);
        out.push_back(placement);
    }
    return !out.empty();
}

bool getADPlacement(const std::string& name, ADPlaceMent& out)
{
    std::vector<ADPlaceMent> placements;
    getAllPlacement(placements);
    for (const ADPlaceMent& placement : placements) {
        if (placement.name == name) {
            out = placement;
            return true;
        }
    }
    return false;
}
