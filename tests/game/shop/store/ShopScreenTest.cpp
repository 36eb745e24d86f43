/*
 * Opens the shop screen on a generated catalogue and follows it through its opening animation, its
 * pages, a change of category and the start of a purchase. Most of this depends on frames:
 * categories, pages, talk and video button appear one after another while the engine is stepped,
 * so tests that need the finished screen use opened() and not open(). The screen lays out pages of
 * NewShopItem cells, and a cell's click consults the screen's buying flag and the catalogue before
 * it turns to the login. Pages, dots and rotations are all derived from the catalogue text.
 */
#include "tests/game/shop/ShopFixture.h"

#include "engine/armature/Armature.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/ext/ControlButton.h"
#include "engine/scene/Sprite.h"
#include "game/host/InterfaceManager.h"
#include "game/shop/store/NewShopData.h"
#include "game/shop/store/NewShopItem.h"
#include "game/shop/store/NewShopLayer.h"
#include "game/ui/views/VZPageLayer.h"

using shoptest::ShopTest;
using shoptest::tr;

namespace {

// The price goes into both the KRW and the rmb field, so the tests give the same result whatever
// the language. The text in extra is pasted in just before the closing brace and must therefore
// bring its own leading comma.
std::string item(int itemId, int count, const std::string& ext, const std::string& price, const std::string& extra = "")
{
    return R"J({"icon": "", "itemId": )J" + std::to_string(itemId) + R"J(, "type": 0, "num": ")J" +
           std::to_string(itemId) + ";" + std::to_string(count) + R"J(", "ext": ")J" + ext +
           R"J(", "title": "t", "price(KRW)": ")J" + price + R"J(", "price(rmb)": ")J" + price + "\"" + extra + "}";
}

// Counts run upwards from 100, which gives every item of the list its own product id under the
// format "p.%d": p.100, p.101 and so on.
std::string items(int count, int itemId)
{
    std::string list;
    for (int i = 0; i < count; ++i) {
        list += (i ? "," : "") + item(itemId, 100 + i, "0;0;0", "-1;6");
    }
    return "[" + list + "]";
}

// Diamonds: 13 store items (3 pages); coins: 7 (2 pages) with a list of two rotations; "other":
// none; "event": one item, sold in no category the shop sells.
std::string catalogue()
{
    // items() returns a complete array. For the diamonds its opening bracket is cut off with
    // substr(1), so its ten items follow the three written out here, 13 in all, and its closing
    // bracket ends the list.
    return R"J({"btn_key": [
      {"btn_name": "钻石", "key": "diamond", "rotation": "0;-3;2;3;-2;0"},
      {"btn_name": "铜钱", "key": "coin", "rotation": "5;-5"},
      {"btn_name": "其他", "key": "other", "rotation": "0;0;0;0;0;0"},
      {"btn_name": "活动", "key": "event", "rotation": "0;0;0;0;0;0"}],
      "recharge_pid": {"android": {"free": "p.%d"}},
      "diamond": [)J" + item(2, 1000, "1;0;限购", "-1;20") + "," + item(301, 5, "0;1;0", "2;300") + "," +
           item(9999, 1, "0;0;0", "-1;3", R"J(, "productId": "p.unknown")J") + "," +
           items(10, 2).substr(1) + R"J(,
      "coin": )J" + items(7, 1) + R"J(, "other": [],
      "event": [)J" + item(4, 50, "0;0;0", "-1;3", R"J(, "productId": "p.event")J") + "]}";
}

class ShopScreen : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        dataFile("data/recharge.txt", catalogue());
        connectScreens({});
    }
    // Steps no frames, so the caller gets the screen before its opening has played and with its
    // parts still hidden.
    NewShopLayer* open(engine::Ref* param)
    {
        UIManager::shareManager()->showUIById(NewShopLayer::kUiId, param);
        return shop();
    }
    static NewShopLayer* shop() { return openScreen<NewShopLayer>(NewShopLayer::kUiId); }
    // Runs the shopkeeper's opening to its end.
    NewShopLayer* opened(engine::Ref* param = nullptr)
    {
        NewShopLayer* layer = open(param);
        // The stages of the opening all appear within 20 frames, so 25 leave a small margin.
        m_engine.step(25);
        return layer;
    }
    // A page also holds plain pictures that fill its empty places. The cast keeps the real cells
    // only, in the order in which they were added.
    static std::vector<NewShopItem*> cells(engine::Node* page)
    {
        std::vector<NewShopItem*> found;
        for (engine::Node* child : page->getChildren()) {
            if (auto* cell = dynamic_cast<NewShopItem*>(child)) {
                found.push_back(cell);
            }
        }
        return found;
    }
    // Also checks that the dots stand in one column. A wrong x is reported as a failure, but the
    // heights are still collected.
    static std::vector<float> dotHeights(NewShopLayer* layer)
    {
        std::vector<float> heights;
        for (engine::Sprite* dot : layer->getPageDots()) {
            EXPECT_EQ(452, dot->getPositionX());
            heights.push_back(dot->getPositionY());
        }
        return heights;
    }
    // Compares texture pointers, which works because the cache gives back the same object for the
    // same path.
    static bool isCurrentDot(engine::Sprite* dot)
    {
        return dot->getTexture() == engine::TextureCache::getInstance()->addImage("shop/UI_shop_PIC02.png");
    }
};

} // namespace

TEST_F(ShopScreen, OpensOnTheCategoryItsArgumentNames)
{
    // Only an Integer within the range of the four categories is used. The indexes 7 and -1, a
    // missing argument and a String holding "1" all fall back to category 0.
    const struct {
        engine::Ref* param;
        int category;
    } cases[] = {{nullptr, 0},
                 {engine::Integer::create(1), 1},
                 {engine::Integer::create(7), 0},
                 {engine::Integer::create(-1), 0},
                 {engine::String::create("1"), 0}};
    for (const auto& c : cases) {
        NewShopLayer* layer = open(c.param);
        ASSERT_NE(nullptr, layer);
        EXPECT_EQ(c.category, layer->getCurrentCategory());
        EXPECT_EQ(4u, layer->getCategoryButtons().size());
        // Closed again so that the next case opens a screen with its own argument.
        UIManager::shareManager()->removeUIByID(NewShopLayer::kUiId);
    }
}

TEST_F(ShopScreen, TheOpeningsFrameEventsBringInCategoriesPagesTalkAndVideo)
{
    NewShopLayer* layer = open(nullptr);
    ASSERT_NE(nullptr, layer->getOpenArmature());
    // Writes the visible parts as letters: c for categories, p for pages, t for talk, v for video.
    // The video button is tested for null first, as it need not exist yet while the opening plays.
    auto shown = [layer] {
        return std::string(layer->getCategoryButtons()[0]->isVisible() ? "c" : "") +
               (layer->getPageLayer()->isVisible() ? "p" : "") + (layer->getTalk()->isVisible() ? "t" : "") +
               (layer->getVideoButton() && layer->getVideoButton()->isVisible() ? "v" : "");
    };
    std::vector<std::string> seen;
    // The state is sampled before the step, so the first entry is the still empty screen. A state
    // is recorded only when it differs from the last one, which leaves the order of appearance
    // without tying the test to exact frames.
    for (int frame = 0; frame < 20; ++frame) {
        if (seen.empty() || seen.back() != shown()) {
            seen.push_back(shown());
        }
        m_engine.step();
    }
    ASSERT_NE(nullptr, layer->getVideoButton()) << "the sample package has a shop video today";
    EXPECT_EQ((std::vector<std::string>{"", "c", "cp", "cpt", "cptv"}), seen);
    const std::vector<engine::ControlButton*>& categories = layer->getCategoryButtons();
    EXPECT_FALSE(categories[0]->isEnabled()) << "the current category shows its disabled picture";
    EXPECT_TRUE(categories[1]->isEnabled());
    EXPECT_EQ(engine::Point(-300, -93), categories[1]->getPosition());
    EXPECT_EQ("coin", categories[1]->getName());
    EXPECT_TRUE(layer->getUpArrow()->isVisible());
    EXPECT_EQ(180, layer->getUpArrow()->getRotation());
}

TEST_F(ShopScreen, PagesHoldSixCellsWithTheCategorysRotationsAndDotsMarkTheCurrentPage)
{
    NewShopLayer* layer = opened();
    VZPageLayer* pages = layer->getPageLayer();
    EXPECT_EQ(3, layer->numOfPages(pages)) << "13 items";
    // The dots are centred on -130. Three stand 35 apart, at -95, -130 and -165; two stand 46
    // apart, at -107 and -153; a single one is at -130 itself.
    EXPECT_EQ((std::vector<float>{-95, -130, -165}), dotHeights(layer));
    EXPECT_TRUE(isCurrentDot(layer->getPageDots()[0]));

    engine::Node* first = layer->nodeOfPageAtIndex(pages, 0);
    const std::vector<NewShopItem*> firstCells = cells(first);
    ASSERT_EQ(6u, firstCells.size());
    // The same six numbers as the diamond category's "rotation" text, one for each place on the
    // page.
    const float rotations[] = {0, -3, 2, 3, -2, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(i, firstCells[i]->getTag());
        EXPECT_EQ(rotations[i], firstCells[i]->getButton()->getRotation()) << i;
        // Three columns 180 apart and two rows: cell 4 is in column 1 of the lower row, so it
        // stands at x 280, y 90.
        EXPECT_EQ(engine::Point(100 + 180 * (i % 3), i < 3 ? 280 : 90), firstCells[i]->getPosition()) << i;
    }
    // Two full pages take 12 of the 13 items, which leaves one cell here. Filling up with pictures
    // keeps the number of children at six.
    engine::Node* last = layer->nodeOfPageAtIndex(pages, 2);
    EXPECT_EQ(1u, cells(last).size());
    EXPECT_EQ(6u, last->getChildrenCount()) << "five empty pictures fill the page";

    layer->onNextPage(nullptr, 0);
    EXPECT_EQ(1, pages->getCurrentPage());
    EXPECT_FALSE(isCurrentDot(layer->getPageDots()[0]));
    EXPECT_TRUE(isCurrentDot(layer->getPageDots()[1]));
}

TEST_F(ShopScreen, AnotherCategoryPlaysTheClosingThenTheOpeningAndShortRotationListsAreBounded)
{
    NewShopLayer* layer = opened();
    engine::Armature* opening = layer->getOpenArmature();
    layer->onClickShopTypeItem(layer->getCategoryButtons()[0], 0);
    EXPECT_EQ(opening, layer->getOpenArmature()) << "the current category again changes nothing";

    // The category does not change at once. The parts are hidden and the opening armature is gone
    // while the closing plays, so code that runs in between has to expect a null armature.
    layer->onClickShopTypeItem(layer->getCategoryButtons()[1], 0);
    EXPECT_EQ(nullptr, layer->getOpenArmature()) << "the closing plays first";
    EXPECT_FALSE(layer->getCategoryButtons()[0]->isVisible());
    EXPECT_FALSE(layer->getPageLayer()->isVisible());
    EXPECT_FALSE(layer->getTalk()->isVisible());
    // Ten frames more than a plain opening needs, because the closing comes first.
    m_engine.step(35);
    ASSERT_NE(nullptr, layer->getOpenArmature());
    EXPECT_EQ(1, layer->getCurrentCategory());
    EXPECT_EQ((std::vector<float>{-107, -153}), dotHeights(layer)) << "7 items, two pages";
    const std::vector<NewShopItem*> coinCells = cells(layer->nodeOfPageAtIndex(layer->getPageLayer(), 0));
    ASSERT_EQ(6u, coinCells.size());
    EXPECT_EQ(5, coinCells[0]->getButton()->getRotation());
    EXPECT_EQ(-5, coinCells[1]->getButton()->getRotation());
    EXPECT_EQ(0, coinCells[5]->getButton()->getRotation()) << "a list of two rotations leaves the rest upright";

    // The page count is rounded up: no items give no page and no dot, one item gives one page with
    // a dot in the centre.
    const struct {
        int category;
        std::vector<float> dots;
    } others[] = {{2, {}}, {3, {-130}}};
    for (const auto& other : others) {
        layer->onClickShopTypeItem(layer->getCategoryButtons()[other.category], 0);
        m_engine.step(35);
        EXPECT_EQ(other.dots, dotHeights(layer)) << other.category;
    }
}

TEST_F(ShopScreen, CellsShowWhatTheyGrantTheirBadgesAndTheirPrice)
{
    NewShopLayer* layer = opened();
    const std::vector<NewShopItem*> row = cells(layer->nodeOfPageAtIndex(layer->getPageLayer(), 0));
    // Its price "-1;20" means store money, so the cell shows a text and no currency picture. Its
    // "1;0;限购" turns on the new badge, leaves the sale badge off and supplies the text of the
    // limit badge.
    NewShopItem* diamonds = row[0];
    EXPECT_TRUE(diamonds->getIsGP());
    EXPECT_EQ("1000" + tr("钻石"), diamonds->getTitleLabel()->getString());
    EXPECT_EQ(20, diamonds->getPriceNum());
    EXPECT_EQ(tr("20rmb"), diamonds->getPriceLabel()->getString());
    EXPECT_TRUE(diamonds->getNewPic()->isVisible());
    EXPECT_FALSE(diamonds->getSalePic()->isVisible());
    EXPECT_TRUE(diamonds->getLimitPic()->isVisible());
    EXPECT_EQ("限购", diamonds->getLimitLabel()->getString());
    EXPECT_NE(nullptr, diamonds->getItemPic());
    EXPECT_EQ(nullptr, diamonds->getPricePic());

    // Its price "2;300" is paid with item 2, diamonds, which is why a small currency picture
    // appears. The ext "0;1;0" shows the sale badge alone, since a 0 in third place means no limit
    // text.
    NewShopItem* stones = row[1];
    EXPECT_FALSE(stones->getIsGP()) << "priced in diamonds";
    ASSERT_NE(nullptr, stones->getPricePic());
    EXPECT_FLOAT_EQ(0.45f, stones->getPricePic()->getScale());
    EXPECT_TRUE(stones->getSalePic()->isVisible());
    EXPECT_FALSE(stones->getLimitPic()->isVisible());
    // Goes through a real touch at the button's centre, unlike the purchase test, which calls the
    // click handler directly.
    tap(centreOf(stones->getButton()));
    EXPECT_TRUE(reminds().empty()) << "its button does nothing";

    EXPECT_EQ(nullptr, row[2]->getItemPic()) << "an item the table lacks has no picture";
}

TEST_F(ShopScreen, AStorePurchaseAsksForALoginFirstAndIsRefusedWhileOneRunsOrForProductsNotOnSale)
{
    NewShopLayer* layer = opened();
    const std::vector<NewShopItem*> row = cells(layer->nodeOfPageAtIndex(layer->getPageLayer(), 0));
    ::testing::internal::CaptureStderr();
    row[0]->onClickBtn(nullptr, 0);
    // Reading the captured text also ends the capture, so the login line has to be written by the
    // click just before it.
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, log.find("InterfaceManager::gotoLogin(false)---NewShopItem::onClickBtn")) << log;
    EXPECT_EQ(std::vector<std::string>{tr("正在尝试登录，请稍后。")}, reminds());
    NewShopData* catalogue = NewShopData::sharedManager();
    // The cell is built from the event item directly. Its id "p.event" is in the catalogue, but
    // the click still refuses it, and does so without asking for a login.
    NewShopItem* event = NewShopItem::create(layer, catalogue, catalogue->getShopItemData("event")[0], 0);
    event->onClickBtn(nullptr, 0);
    EXPECT_EQ(std::vector<std::string>{tr("商品不存在")}, reminds()) << "the \"event\" category is not on sale";

    // The same cell asked for a login a moment ago. With the flag set it reports the running
    // purchase instead, so that check comes ahead of the login.
    layer->setBuying(true);
    row[0]->onClickBtn(nullptr, 0);
    EXPECT_EQ(std::vector<std::string>{tr("正在购买中")}, reminds());
    EXPECT_FALSE(UIManager::shareManager()->supportAndroidBackUI()) << "the back key waits for the payment";
    // The payment notice is what clears the flag. Until it arrives, both further purchases and the
    // back key stay blocked.
    engine::NotificationCenter::getInstance()->postNotification("EVENT_PAY_NOTICE");
    EXPECT_FALSE(layer->getBuying());
    EXPECT_TRUE(UIManager::shareManager()->supportAndroidBackUI());
}
