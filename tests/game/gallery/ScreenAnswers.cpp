#include "tests/game/gallery/ScreenAnswers.h"

#include "engine/base/Dictionary.h"
#include "game/modes/ArenaManager.h"
#include "game/modes/ArenaShop.h"
#include "game/ui/MessageBox2.h"

engine::Ref* openingObject(int id)
{
    if (id == MessageBox2::kUiId) {
        engine::Dictionary* data = engine::Dictionary::create();
        setMsgTitle(data, "提示", true);
        setMsgDetail(data, "出售宝箱", true);
        setBtnIndex(data, true, true, false, false);
        return data;
    }
    if (id == ArenaShop::kUiId) {
        ArenaManager::getInstance()->setShopConfig(
            "{\"data\":[{\"itemType\":1,\"itemId\":\"6\",\"itemNums\":10,\"itemPriceType\":6,\"itemPrice\":5},"
            "{\"itemType\":2,\"itemId\":\"1004\",\"itemNums\":1,\"itemPriceType\":6,\"itemPrice\":50}]}");
    }
    return nullptr;
}

void answerOpened(int, qvtest::HeadlessEngine&) {}
