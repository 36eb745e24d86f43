/*
 * Opens the top-up prompt, the weekly pack and the gift-code dialog and checks the texts,
 * settings, files and hooks they touch. The screens are shown by id through the UI manager, then
 * driven by direct handler calls, a tap or a prepared HTTP answer. The weekly pack reads a
 * semicolon-separated text from the hub: price and product first, picture address and version
 * last. Its bought mark and last seen version live in the user settings and its picture in a
 * writable file, so the tests prepare those before opening it.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/assets/FileUtils.h"
#include "engine/ext/EditBox.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/LabelTTF.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ImageView.h"
#include "game/common/FileHelpers.h"
#include "game/data/BattleHooks.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/store/CDKLayer.h"
#include "game/shop/store/RechargeTipsLayer.h"
#include "game/shop/store/UIDiscountpacks.h"
#include "tests/support/ImageServer.h"
#include "tests/support/WorkerWait.h"

#include <cstring>

using shoptest::ShopTest;
using shoptest::tr;

namespace {

class MoneyPrompts : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        connectScreens({});
    }
    template <typename Screen>
    Screen* open()
    {
        UIManager::shareManager()->showUIById(Screen::kUiId, nullptr);
        return openScreen<Screen>(Screen::kUiId);
    }
    static bool isOpen(int id) { return UIManager::shareManager()->hasUIObject(id); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    std::string writable(const std::string& name) const { return m_dir.path() + name; }
    static void logIn() { InterfaceManager::loginSucc(true, R"({"token": "t", "unid": "u", "nick_name": "n"})"); }
};

// A picture answer as the HTTP client hands it over: status, the declared length and the body.
engine::HttpResponse* pictureAnswer(long code, const std::string& declared, const std::string& body)
{
    // The header text always says 200 OK and the status code is set apart from it, so a 404 case
    // differs only in that code. The response is autoreleased, so the tests do not release it
    // themselves.
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setTag(UIDiscountpacks::kPictureTag);
    auto* response = new engine::HttpResponse(request);
    response->autorelease();
    response->setResponseCode(code);
    const std::string header = "HTTP/1.1 200 OK\r\nContent-Length: " + declared + "\r\n\r\n";
    response->getResponseHeader()->assign(header.begin(), header.end());
    response->getResponseData()->assign(body.begin(), body.end());
    return response;
}

} // namespace

TEST_F(MoneyPrompts, TheTopUpOfferNamesThePriceItChargesAndTheAmountTheShopGrants)
{
    const struct {
        int type;
        std::string text;
    } cases[] = {
        {1, tr("金币") + "不足，是否花费4USD购买200000" + tr("金币") + "？"},
        {2, tr("钻石") + "不足，是否花费20USD购买1000" + tr("钻石") + "？"},
        {4, ""},
    };
    for (const auto& c : cases) {
        RechargeTipsLayer* tips = open<RechargeTipsLayer>();
        ASSERT_NE(nullptr, tips);
        tips->setType(c.type, 0);
        EXPECT_EQ(c.text, tips->getOfferLabel()->getString()) << c.type;
        UIManager::shareManager()->removeUIByID(RechargeTipsLayer::kUiId);
    }
}

TEST_F(MoneyPrompts, TheTopUpPurchaseLogsInFirstAndClosingFromABattleGoesBackToTheCity)
{
    RechargeTipsLayer* tips = open<RechargeTipsLayer>();
    tips->setType(2, 0);
    ::testing::internal::CaptureStderr();
    // Pressed before the login, the button only asks for one and leaves the prompt open, so the
    // same prompt can be used again after logIn().
    tips->onShare(nullptr, 0);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, log.find("InterfaceManager::gotoLogin(false)---RechargeTipsLayer::onShare()")) << log;
    EXPECT_EQ(std::vector<std::string>{tr("正在尝试登录，请稍后。")}, reminds());
    EXPECT_TRUE(isOpen(RechargeTipsLayer::kUiId));
    logIn();
    tips->onShare(nullptr, 0);
    EXPECT_FALSE(isOpen(RechargeTipsLayer::kUiId)) << "the prompt closes and pays";

    int returned = 0;
    int partner = 0;
    BattleHooks::shared().returnMainCity = [&returned] { ++returned; };
    BattleHooks::shared().enterMainCity = [&partner] { ++partner; };
    // Only the value given to setType differs between the two rounds; over both together, each
    // hook must run exactly once.
    for (int value : {7, 1}) {
        tips = open<RechargeTipsLayer>();
        tips->setType(1, value);
        tips->onClose(nullptr, 0);
        EXPECT_FALSE(isOpen(RechargeTipsLayer::kUiId));
    }
    EXPECT_EQ(1, returned);
    EXPECT_EQ(1, partner);
}

TEST_F(MoneyPrompts, ANewWeeklyVersionStartsAfreshAndDownloadsItsPictureOnce)
{
    qvtest::ImageServer images;
    ASSERT_TRUE(images.start());
    ASSERT_TRUE(saveStringToFile(UIDiscountpacks::kPictureFile, "last week"));
    // The stored version 6 differs from the 7 that ends the hub text, so opening must clear the
    // bought mark, store 7 and delete the old picture. The checks read both settings with a
    // default of -1, so a missing entry cannot pass for a 0.
    settings()->setIntegerForKey("DiscountpacksVersion", 6);
    settings()->setIntegerForKey("Discountpacks", 1);
    hub->setDiscountpacks("30;p.week;2,500;4,10;" + images.url("/week7.png") + ";7");

    UIDiscountpacks* pack = open<UIDiscountpacks>();
    ASSERT_NE(nullptr, pack);
    EXPECT_EQ(0, settings()->getIntegerForKey("Discountpacks", -1));
    EXPECT_EQ(7, settings()->getIntegerForKey("DiscountpacksVersion", -1));
    EXPECT_EQ("<none>", qvtest::readFileOrNone(writable("X1.png"))) << "last week's picture is gone";
    EXPECT_EQ(30, pack->getPrice());
    EXPECT_EQ("p.week", pack->getProductId());
    EXPECT_TRUE(pack->getBtok()->isVisible());
    // The picture arrives on a later engine step, so the engine is stepped until the hub's picture
    // entry is filled. Reading the file earlier could find it missing.
    ASSERT_TRUE(qvtest::stepUntilAnswered(m_engine, [this] { return !hub->getDiscountpacksImg().empty(); }));
    EXPECT_EQ(images.image(), qvtest::readFileOrNone(writable("X1.png")));
    auto* picture = dynamic_cast<engine::ui::ImageView*>(pack->getRootWidget()->seekWidgetByName("IMG_libao"));
    EXPECT_EQ(writable("X1.png"), picture->getTextureFile());
    UIManager::shareManager()->removeUIByID(UIDiscountpacks::kUiId);

    // Marks the pack bought while its screen is closed. The stored version and the hub's are both
    // 7 now, so reopening keeps the mark and the file, and the server still counts one hit.
    UIDiscountpacks::RemoveNoUi("", false);
    pack = open<UIDiscountpacks>();
    EXPECT_EQ(1, images.allHits()) << "the cached picture is kept for the version";
    EXPECT_FALSE(pack->getBtok()->isVisible()) << "bought this version";
    EXPECT_FALSE(pack->getBtok()->isTouchEnabled());
    EXPECT_FALSE(pack->getRootWidget()->seekWidgetByName("Label_6")->isVisible());
}

TEST_F(MoneyPrompts, AWeeklyTextOfFewerThanFiveFieldsSellsNothingButKeepsItsVersion)
{
    // Three fields are too few for a pack, so price, product and address keep their empty values,
    // yet the last field, 8, is still stored as the version.
    hub->setDiscountpacks("30;p.week;8");
    UIDiscountpacks* pack = open<UIDiscountpacks>();
    EXPECT_EQ(0, pack->getPrice());
    EXPECT_EQ("", pack->getProductId());
    EXPECT_EQ("", pack->getPictureUrl());
    EXPECT_EQ(8, settings()->getIntegerForKey("DiscountpacksVersion", -1));
    m_engine.step(10);
    ::testing::internal::CaptureStderr();
    tap(pack->getBtok()->getWorldPosition());
    EXPECT_NE(std::string::npos, ::testing::internal::GetCapturedStderr().find("UIDiscountpacks: no pack on sale"));
}

TEST_F(MoneyPrompts, OnlyAWholePictureReplacesTheCachedOne)
{
    hub->setDiscountpacks("30;p.week;2,500;;7");
    ASSERT_TRUE(saveStringToFile(UIDiscountpacks::kPictureFile, "kept"));
    // The version equals the one in the hub text, so opening keeps the cached file that the table
    // starts from.
    settings()->setIntegerForKey("DiscountpacksVersion", 7);
    UIDiscountpacks* pack = open<UIDiscountpacks>();
    // Each refused answer breaks one rule: the 404 has a matching length, the second declares 9
    // bytes for the 5 of its body, and the third has matching lengths but no content. The whole
    // picture comes last because it overwrites the file the other rows expect to find untouched.
    const struct {
        const char* name;
        long code;
        const char* declared;
        std::string body;
        std::string stored;
    } answers[] = {
        {"not found", 404, "5", "fresh", "kept"},
        {"cut short", 200, "9", "fresh", "kept"},
        {"empty", 200, "0", "", "kept"},
        {"whole", 200, "5", "fresh", "fresh"},
    };
    for (const auto& answer : answers) {
        pack->onHttpRequestCompleted(nullptr, pictureAnswer(answer.code, answer.declared, answer.body));
        EXPECT_EQ(answer.stored, qvtest::readFileOrNone(writable("X1.png"))) << answer.name;
        EXPECT_EQ("<none>", qvtest::readFileOrNone(writable("X1.png.part"))) << answer.name;
    }
}

TEST_F(MoneyPrompts, TheGiftCodeFieldTakesTwentyCharactersAndAnEmptyCodeIsNotSent)
{
    CDKLayer* dialog = open<CDKLayer>();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(engine::Size(517, 152), dialog->getContentSize());
    engine::EditBox* field = dialog->getEditBox();
    ::testing::internal::CaptureStderr();
    // The field is still empty here. A request to the host would leave jni: in the log, so its
    // absence shows that nothing was sent.
    dialog->onShare(nullptr, 0);
    EXPECT_EQ(std::string::npos, ::testing::internal::GetCapturedStderr().find("jni:")) << "nothing asked of the host";
    field->openKeyboard();
    // Twenty-five letters go in, A to Y, and the field keeps the first twenty, up to T.
    field->insertText("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ("ABCDEFGHIJKLMNOPQRST", field->getText());
    dialog->onClose(nullptr, 0);
    EXPECT_FALSE(isOpen(CDKLayer::kUiId));
}
