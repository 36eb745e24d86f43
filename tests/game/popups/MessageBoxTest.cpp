/*
 * Exercises two popups through the screen registry: a message box fed by a dictionary of title,
 * text, button mask and delegate, and a purchase box filled by a direct call. A typical test opens
 * a box by id, lets 30 frames pass, taps a fixed point of the layout, steps again and asks the
 * registry whether the box is still there. The purchase tests also compare diamonds, keys, posted
 * numbers and toasts with what they should be after the tap. To make one chosen write fail, they
 * install a SQLite trigger in the save's database.
 */
#include "tests/game/popups/PopupFixture.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Label.h"
#include "game/app/HookConnections.h"
#include "game/common/VZLanguage.h"
#include "game/data/hub/DataManager.h"
#include "game/data/hub/UserData.h"
#include "game/modes/towers/records/SeasonKeyData.h"
#include "game/ui/screens/CommonMessageBoxLayer.h"
#include "game/ui/screens/CommonMessageBoxLayerUI.h"
#include "game/ui/screens/MessageBox2.h"
#include "game/ui/screens/MessageBoxUI.h"
#include "tests/support/FirstCell.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

using popuptest::PopupTest;

// Button number -> its centre in the 960x640 layout.
const std::vector<std::pair<int, float>> kButtonX = {{1, 180}, {2, 380}, {4, 580}, {8, 780}};
const float kButtonY = 220;

// Records each press as a pair of button and action id and gives a preset answer. Tests create it
// with new, so they own one reference and must release it.
class Answerer : public engine::Ref, public MessageBoxDeleagte {
public:
    explicit Answerer(bool answer) : m_answer(answer) {}
    bool onClickBtn(MSG_BTN_INDEX button, int actionId) override
    {
        answers.emplace_back(button, actionId);
        return m_answer;
    }
    std::vector<std::pair<int, int>> answers;

private:
    bool m_answer;
};

class MessageBoxTest : public PopupTest {
protected:
    // Gives null when the registry refuses the data or returns another kind of wrapper, as a
    // dynamic_cast of null is null too. Callers assert the result before using it.
    MessageBox2* open(engine::Dictionary* data)
    {
        auto* wrapper = dynamic_cast<MessageBoxUI*>(ui()->showUIById(MessageBox2::kUiId, data));
        m_engine.step(30);
        return wrapper ? wrapper->getScreen() : nullptr;
    }
    // A button's tag is its number, which is also its bit in the mask: 1, 2, 4 or 8.
    static engine::ui::Button* button(MessageBox2* box, int number)
    {
        return dynamic_cast<engine::ui::Button*>(box->getRootWidget()->seekWidgetByTag(number));
    }
    // The parent must hold a label under this name; neither the lookup nor the cast is checked.
    static std::string label(engine::ui::Widget* parent, const char* name)
    {
        return static_cast<engine::ui::Label*>(parent->seekWidgetByName(name))->getStringValue();
    }
};

TEST_F(MessageBoxTest, ButtonsShowByMaskWithTheirTexts)
{
    struct Case {
        std::vector<bool> bits; // b1, b2, b4, b8; empty for no mask at all
        std::vector<int> shown;
    };
    const std::vector<Case> cases = {
        {{true, true, true, false}, {1, 2, 4}},
        {{true, false, false, true}, {1, 8}},
        {{false, false, false, false}, {}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.size());
        engine::Dictionary* data = engine::Dictionary::create();
        ASSERT_TRUE(setMsgTitle(data, "重置", false));
        ASSERT_TRUE(setMsgDetail(data, "要重置吗", false));
        // An empty list leaves the mask out of the dictionary altogether, which has to look the
        // same as four false bits: no button shown.
        if (!c.bits.empty()) {
            ASSERT_TRUE(setBtnIndex(data, c.bits[0], c.bits[1], c.bits[2], c.bits[3]));
        }
        setBtnTxt(data, MSG_BTN_1, "好的", false);
        setBtnTxt(data, MSG_BTN_8, "", false);
        MessageBox2* box = open(data);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(label(box->getRootWidget(), "txt_title"), "重置");
        EXPECT_EQ(label(box->getRootWidget(), "txt_message"), "要重置吗");
        // Hidden buttons stay in the widget tree, so all four must be found in every case.
        // Visibility and the enabled flag both have to follow the mask.
        for (const auto& entry : kButtonX) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), entry.first) != c.shown.end();
            engine::ui::Button* b = button(box, entry.first);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->isVisible(), expected) << entry.first;
            EXPECT_EQ(b->isEnabled(), expected) << entry.first;
        }
        // Button 1's text is read only where the button is shown, while button 8's text below is
        // read in every case, hidden or not.
        if (c.shown.size() > 0 && c.shown[0] == 1) {
            EXPECT_EQ(label(button(box, 1), "txt_title"), "好的");
        }
        EXPECT_EQ(label(button(box, 8), "txt_title"), "OK") << "an empty text keeps the layout's";
        ui()->removeUIByID(MessageBox2::kUiId);
        m_engine.step();
    }
}

// The delegate hears the button and the action id; false keeps the box open, true (or no
// delegate) closes it.
TEST_F(MessageBoxTest, DelegateAnswersKeepOrCloseTheBox)
{
    struct Case {
        bool withDelegate;
        bool answer;
        int pressed;
        bool staysOpen;
    };
    // Each row is delegate, answer, pressed button and whether the box stays. In the last row the
    // false answer plays no part, because no delegate is attached, so the box closes.
    const std::vector<Case> cases = {{true, false, 2, true}, {true, true, 4, false}, {false, false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        Answerer* answerer = new Answerer(c.answer);
        engine::Dictionary* data = engine::Dictionary::create();
        setBtnIndex(data, true, true, true, false);
        if (c.withDelegate) {
            ASSERT_TRUE(setBtnDelegate(data, answerer, 502));
        }
        ASSERT_NE(open(data), nullptr);
        // kButtonX is a list, not a map: indexes 0, 1 and 2 hold buttons 1, 2 and 4. Pressing 2
        // therefore takes index 1 (x 380), while pressing 4 needs index 2 (x 580), as 4 - 1 would
        // pick button 8.
        tap(kButtonX[c.pressed == 4 ? 2 : c.pressed - 1].second, kButtonY);
        m_engine.step();
        EXPECT_EQ(ui()->hasUIObject(MessageBox2::kUiId), c.staysOpen);
        if (c.withDelegate) {
            ASSERT_EQ(answerer->answers.size(), 1u);
            EXPECT_EQ(answerer->answers[0], std::make_pair(c.pressed, 502));
        }
        ui()->removeUIByID(MessageBox2::kUiId);
        m_engine.step();
        // Released last, after its answers were read and the box was removed.
        answerer->release();
    }
}

// The test drops its own reference while the box is open and presses afterwards. The owner must
// not be read from then on, so the check is only that the box closes.
TEST_F(MessageBoxTest, APressAfterTheDelegatesOwnerWentIsSafe)
{
    Answerer* owner = new Answerer(true);
    engine::Dictionary* data = engine::Dictionary::create();
    setBtnIndex(data, true, false, false, false);
    setBtnDelegate(data, owner, 7);
    ASSERT_NE(open(data), nullptr);
    owner->release();
    // This is a plain pointer: clearing it releases nothing and only ends the test's own use of
    // the dictionary.
    data = nullptr;
    m_engine.step();
    tap(180, kButtonY);
    m_engine.step();
    EXPECT_FALSE(ui()->hasUIObject(MessageBox2::kUiId));
}

// A refusal must leave nothing behind: no box in the registry and no entry in the dictionary, not
// even the action id.
TEST_F(MessageBoxTest, RefusesWhatIsNotADictionaryOrADelegate)
{
    EXPECT_EQ(ui()->showUIById(MessageBox2::kUiId, engine::String::create("no")), nullptr);
    EXPECT_FALSE(ui()->hasUIObject(MessageBox2::kUiId));
    engine::Dictionary* data = engine::Dictionary::create();
    EXPECT_FALSE(setBtnDelegate(data, engine::String::create("not a delegate"), 1));
    EXPECT_FALSE(setBtnDelegate(data, nullptr, 1));
    EXPECT_EQ(data->count(), 0u);
}

class CommonBoxTest : public MessageBoxTest {
protected:
    // The base constructor has already set the file paths when the save is fetched here. A
    // constructor cannot use gtest's fatal assertions, so the tests that need the save assert it
    // themselves.
    CommonBoxTest()
    {
        HookConnections::connectShop();
        HookConnections::connectModes();
        m_save = DataManager::shareDataManager()->getUserData();
    }

    // This box gets its content by call and not by dictionary, so it is shown with null data and
    // filled before the first frame is stepped.
    CommonMessageBoxLayer* openBox(int mode, int itemId, int count)
    {
        auto* wrapper = dynamic_cast<CommonMessageBoxLayerUI*>(ui()->showUIById(CommonMessageBoxLayer::kUiId, nullptr));
        if (!wrapper) {
            return nullptr;
        }
        wrapper->setLayerInfo("购买钥匙", "购买一把钥匙", "取消", "购买", mode, itemId, count);
        m_engine.step(30);
        return wrapper->getScreen();
    }

    UserData* m_save = nullptr;
};

// Buying a key takes the price in diamonds, adds one key with its notification and a toast, and
// closes the box; too few diamonds change nothing, leave it open and offer more diamonds: the
// sample package's diamond gift pack (UI 210), which a new player can still buy.
TEST_F(CommonBoxTest, KeyPurchaseByDiamonds)
{
    const int kDiamondOffer = 210;
    ASSERT_NE(m_save, nullptr);
    listen("EVENT_SEASON_KEY_CHANGE");
    SeasonKeyData* keys = SeasonKeyData::sharedManager();
    const int price = keys->getKeyCost();
    struct Case {
        int diamonds;
        bool bought;
    };
    // One diamond short is refused; five above the price is sold and leaves price + 5 - price = 5.
    // Both cases run on the same save, so the key count is read afresh for each.
    for (const Case& c : {Case{price - 1, false}, Case{price + 5, true}}) {
        SCOPED_TRACE(c.diamonds);
        m_postedNumbers.clear();
        m_save->setVirNumber(2, c.diamonds, true);
        const int before = keys->getTotalKeyCount();
        CommonMessageBoxLayer* box = openBox(CommonMessageBoxLayer::kModeBuyKey, 0, 1);
        ASSERT_NE(box, nullptr);
        // This point lies on the right button, which buys in this mode.
        tap(630, 190);
        m_engine.step();
        EXPECT_EQ(ui()->hasUIObject(CommonMessageBoxLayer::kUiId), !c.bought);
        EXPECT_EQ(ui()->hasUIObject(kDiamondOffer), !c.bought);
        EXPECT_EQ(keys->getTotalKeyCount(), before + (c.bought ? 1 : 0));
        EXPECT_EQ(m_save->getVirNumber(2), c.bought ? 5 : c.diamonds);
        if (c.bought) {
            // The whole list is compared, so a second notification for the same sale would fail as
            // well.
            EXPECT_EQ(m_postedNumbers, std::vector<int>{kSaveKeyBuy});
            EXPECT_EQ(toasts(), std::vector<std::string>{VZLanguage::share()->getString("购买成功")});
        } else {
            EXPECT_TRUE(m_postedNumbers.empty());
            EXPECT_TRUE(toasts().empty());
        }
        // Both ids are removed whatever the outcome, so the next case starts without either
        // screen.
        ui()->removeUIByID(kDiamondOffer);
        ui()->removeUIByID(CommonMessageBoxLayer::kUiId);
        m_engine.step();
    }
}

// A key whose count the save refuses is not sold: the diamonds stay and the box stays open.
TEST_F(CommonBoxTest, AKeyThatCannotBeStoredCostsNothing)
{
    ASSERT_NE(m_save, nullptr);
    listen("EVENT_SEASON_KEY_CHANGE");
    SeasonKeyData* keys = SeasonKeyData::sharedManager();
    // Aborts the insert of the row the sale has to write, while other writes to the save still
    // work. It fires on inserts alone; a plain UPDATE of an existing row would pass.
    ASSERT_EQ(sqlite3_exec(m_save->getUserInfoDB(),
                           "CREATE TRIGGER refuse BEFORE INSERT ON season_key WHEN NEW.column1 = '9999' "
                           "BEGIN SELECT RAISE(ABORT, 'full disk'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The diamonds have to cover the price, or the sale would stop before it reaches the refused
    // write.
    m_save->setVirNumber(2, 50, true);
    ASSERT_NE(openBox(CommonMessageBoxLayer::kModeBuyKey, 0, 1), nullptr);
    tap(630, 190);
    m_engine.step();
    EXPECT_TRUE(ui()->hasUIObject(CommonMessageBoxLayer::kUiId));
    EXPECT_EQ(m_save->getVirNumber(2), 50);
    // Compared with the maximum and not with a count taken before the tap, so this also expects
    // the new save to start with exactly that many keys.
    EXPECT_EQ(keys->getTotalKeyCount(), keys->getKeyMax());
    EXPECT_TRUE(m_postedNumbers.empty());
}

// The key and its diamonds are one transaction: when the save refuses the spending after the key
// was written, the key goes too, and the player is told.
TEST_F(CommonBoxTest, ADiamondSpendingTheSaveRefusesLeavesNoKey)
{
    ASSERT_NE(m_save, nullptr);
    listen("EVENT_SEASON_KEY_CHANGE");
    SeasonKeyData* keys = SeasonKeyData::sharedManager();
    const int before = keys->getTotalKeyCount();
    // Set before the trigger exists, because from then on any update of a virtualitem row aborts,
    // and the test's own setup could be refused too.
    m_save->setVirNumber(2, 50, true);
    ASSERT_EQ(sqlite3_exec(m_save->getUserInfoDB(),
                           "CREATE TRIGGER refuse BEFORE UPDATE ON virtualitem "
                           "BEGIN SELECT RAISE(ABORT, 'full disk'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_NE(openBox(CommonMessageBoxLayer::kModeBuyKey, 0, 1), nullptr);
    tap(630, 190);
    m_engine.step();
    EXPECT_TRUE(ui()->hasUIObject(CommonMessageBoxLayer::kUiId));
    EXPECT_EQ(m_save->getVirNumber(2), 50);
    EXPECT_EQ(keys->getTotalKeyCount(), before);
    // Asks the database itself: the count in memory could be right again while the row had stayed
    // behind.
    EXPECT_EQ(qvtest::firstCell(m_save->getUserInfoDB(), "select count(*) from season_key where column1='9999'"), "0");
    EXPECT_TRUE(m_postedNumbers.empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{VZLanguage::share()->getString("购买失败")});
}

// With a single choice the left button is the one that stays. It moves with its text to x 480,
// half of the 960 wide layout, and the right one is hidden.
TEST_F(CommonBoxTest, PrizeModeShowsOneButtonAndTheCount)
{
    CommonMessageBoxLayer* box = openBox(CommonMessageBoxLayer::kModePrize, 999999, 3);
    ASSERT_NE(box, nullptr);
    engine::ui::Widget* root = box->getRootWidget();
    EXPECT_EQ(root->getChildByName("btn_left")->getPositionX(), 480);
    EXPECT_EQ(root->getChildByName("txt_left")->getPositionX(), 480);
    EXPECT_FALSE(root->getChildByName("btn_right")->isVisible());
    EXPECT_EQ(label(root, "txt_num"), "x3");
    EXPECT_EQ(label(root, "txt_title"), VZLanguage::share()->getString("购买钥匙"));
    tap(630, 190);
    m_engine.step();
    EXPECT_TRUE(ui()->hasUIObject(CommonMessageBoxLayer::kUiId)) << "the hidden right button takes no touch";
    // The same height as the tap before, but on the centred button, which closes the box.
    tap(480, 190);
    m_engine.step();
    EXPECT_FALSE(ui()->hasUIObject(CommonMessageBoxLayer::kUiId));
}

} // namespace
