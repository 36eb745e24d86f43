/*
 * Drives two host answers, the login result and the offer list, and checks what each passes on.
 * Login answers are judged by the notifications that postedDuring records while loginSucc runs,
 * offer lists by the state of the FreeRewardResDown singleton and by a recording function put in
 * its hook.
 */
#include "engine/base/Ref.h"
#include "engine/core/NotificationCenter.h"
#include "game/app/HookConnections.h"
#include "game/data/ShopHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/offers/FreeRewardResDown.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace {

// The names of the notifications posted while the body runs, in order.
std::vector<std::string> postedDuring(const std::vector<std::string>& names, const std::function<void()>& body)
{
    // The listener lives on the stack, so its observers are removed before the function returns.
    struct Listener : engine::Ref {
    } listener;
    std::vector<std::string> posted;
    for (const std::string& name : names) {
        // The name is captured by copy because the loop variable is gone when the notification
        // arrives, while the result is shared by reference.
        engine::NotificationCenter::getInstance()->addObserver(
            &listener, [&posted, name](engine::Ref*) { posted.push_back(name); }, name, nullptr);
    }
    body();
    engine::NotificationCenter::getInstance()->removeAllObservers(&listener);
    return posted;
}

} // namespace

// A login answer without a token signs nobody in: the arena must not take it for a login.
TEST(LoginAnswer, OnlyAStoredTokenPostsTheLoginSuccess)
{
    qvtest::HeadlessEngine engine;
    const struct {
        const char* json;
        std::vector<std::string> posted;
    } cases[] = {
        {R"({"token":"tok","unid":"u1"})", {"INT_LOGIN_BACK", "EVENT_LOGIN_SUCCESS"}},
        {R"({"unid":"u2","nick_name":"n"})", {"INT_LOGIN_BACK"}},
        {R"({"token":"","unid":"u3"})", {"INT_LOGIN_BACK"}},
    };
    // A missing token and an empty one give the same result: the login answer is announced, but no
    // success follows.
    for (const auto& c : cases) {
        EXPECT_EQ(c.posted, postedDuring({"INT_LOGIN_BACK", "EVENT_LOGIN_SUCCESS"},
                                         [&] { InterfaceManager::loginSucc(true, c.json); }))
            << c.json;
    }
}

TEST(OfferListAnswer, TheHolderTakesTheFirstListOfTheRunOnly)
{
    qvtest::HeadlessEngine engine;
    HookConnections::connectShop();
    // The holder is a singleton, so this expects that no earlier code in the process gave it a
    // list.
    EXPECT_FALSE(FreeRewardResDown::getInstance()->isReceiveData());
    InterfaceManager::setFreeRewardObjs(R"({"code":1000,"data":[]})");
    EXPECT_TRUE(FreeRewardResDown::getInstance()->isReceiveData());

    std::vector<std::string> handed;
    // Replacing the hook after the first list shows whether the second one is handed on at all;
    // the text "second" need not be valid JSON, as it goes nowhere.
    ShopHooks::shared().receiveOfferList = [&handed](const std::string& json) { handed.push_back(json); };
    InterfaceManager::setFreeRewardObjs("second");
    EXPECT_TRUE(handed.empty());
}
