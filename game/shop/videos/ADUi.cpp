/*
 * Finds a button look by scanning the rows of the advertising document. Only the id is read until
 * a row matches; its texts are then copied into the result, which stays valid after the parsed
 * document is destroyed.
 */
#include "game/shop/videos/ADUi.h"

#include "game/common/JsonConfig.h"
#include "game/shop/videos/ADPlaceMent.h"

bool ADUi::initData(const rapidjson::Value& object)
{
    resImage = jsonText(object, "res_image");
    resTxt = jsonText(object, "res_txt");
    resAni = jsonText(object, "res_ani");
    id = jsonText(object, "id");
    return true;
}

bool getADUi(const std::string& id, ADUi& out)
{
    rapidjson::Document document;
    const rapidjson::Value* looks = readAdDocument(document) ? jsonArray(document, "ad_ui") : nullptr;
    if (!looks) {
        return false;
    }
    for (const rapidjson::Value& object : looks->GetArray()) {
        if (jsonText(object, "id") == id) {
            return out.initData(object);
        }
    }
    return false;
}
