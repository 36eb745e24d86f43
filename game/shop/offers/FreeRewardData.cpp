/*
 * Turns the host's offer list from JSON into records and derives local picture names from picture
 * addresses. The base name and the file name share one rule, so a finished download can be matched
 * to the offer that needs it.
 */
#include "game/shop/offers/FreeRewardData.h"

#include "game/common/JsonConfig.h"
#include "game/common/Log.h"

#include <rapidjson/document.h>

namespace {

const int kSuccess = 1000;

bool jsonBool(const rapidjson::Value& object, const char* key)
{
    // A key that is absent or holds something other than a boolean counts as false.
    const auto member = object.FindMember(key);
    return member != object.MemberEnd() && member->value.IsBool() && member->value.GetBool();
}

} // namespace

bool readFreeRewardList(const std::string& json, std::vector<FreeRewardData>& offers)
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    if (document.HasParseError() || !document.IsObject()) {
        Log::sharedLog()->logInfo(3, "test123::GetParseError %s\n", json.c_str());
        return false;
    }
    if (jsonInt(document, "code", -1) != kSuccess) {
        return false;
    }
    // The old list is dropped only after the answer is accepted, so a failed answer leaves it
    // untouched. An accepted answer without a "data" array gives an empty list and still returns
    // true.
    offers.clear();
    if (const rapidjson::Value* data = jsonArray(document, "data")) {
        for (const rapidjson::Value& entry : data->GetArray()) {
            if (!entry.IsObject()) {
                continue;
            }
            FreeRewardData offer;
            offer.reward_app_id = jsonText(entry, "reward_app_id");
            offer.icon = jsonText(entry, "icon");
            offer.banner = jsonText(entry, "banner");
            offer.reward_data = jsonText(entry, "reward_data");
            offer.done = jsonBool(entry, "done_ack");
            offers.push_back(offer);
        }
    }
    return true;
}

std::string freeRewardPictureBase(const std::string& url)
{
    // Without a "/" the search gives npos, and adding 1 wraps to 0, so the whole text is kept.
    // "a/b/pic.v2.jpg" gives "pic".
    const std::string file = url.substr(url.find_last_of('/') + 1);
    return file.substr(0, file.find('.'));
}

std::string freeRewardPictureFile(const std::string& url)
{
    return freeRewardPictureBase(url) + ".png";
}
