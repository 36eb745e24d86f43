/*
 * Drives the rules popup and the help panel on a headless engine and compares the text their
 * labels end up with. The popup tests go through one helper, which shows the popup, attaches a
 * dictionary holding the text and steps the engine before the label is read. The help panel test
 * instead builds its own language table and package directory, because that panel looks its text
 * up by kind.
 */
#include "tests/game/popups/PopupFixture.h"

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/widgets/Label.h"
#include "game/app/HookConnections.h"
#include "game/host/InterfaceManager.h"
#include "game/ui/screens/IntroduceLayer.h"
#include "game/ui/screens/RuleLayer.h"
#include "game/ui/screens/RuleLayerUI.h"

#include "tests/support/DataPackage.h"
#include "tests/support/FixtureDatabase.h"

#include <filesystem>

namespace {

class RuleTest : public popuptest::PopupTest {
protected:
    // Opens the rules popup the way every caller does, with the "↓" marks turned into line feeds.
    RuleLayer* openRules(std::string text)
    {
        // The cast yields null when no popup of the expected type comes back, and the helper
        // passes that null on to its caller.
        auto* wrapper = dynamic_cast<RuleLayerUI*>(ui()->showUIById(RuleLayer::kUiId, nullptr));
        if (!wrapper) {
            return nullptr;
        }
        // Marks are replaced before the engine string is built from the text. The parameter is a
        // copy, so the caller's string keeps its marks for the trace message.
        InterfaceManager::replace_all_distinct(text, "↓", "\n");
        engine::Dictionary* data = engine::Dictionary::create();
        data->setObject(engine::String::create(text), "txt_content");
        wrapper->getScreen()->attachData(data);
        m_engine.step(30);
        return wrapper->getScreen();
    }
    static std::string content(RuleLayer* rules)
    {
        return static_cast<engine::ui::Label*>(rules->getRootWidget()->getChildByName("txt_content"))->getStringValue();
    }
};

TEST_F(RuleTest, EachMarkStartsANewLineAndTheCloseButtonCloses)
{
    struct Case {
        std::string given;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"一段规则", "一段规则"},
        {"第一条↓第二条↓↓第三条", "第一条\n第二条\n\n第三条"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        RuleLayer* rules = openRules(c.given);
        ASSERT_NE(rules, nullptr);
        EXPECT_EQ(content(rules), c.shown);
        tap(810, 560);
        m_engine.step();
        // The popup has to be gone before the next case opens it under the same id.
        EXPECT_FALSE(ui()->hasUIObject(RuleLayer::kUiId));
    }
}

TEST_F(RuleTest, AnythingButADictionaryIsIgnored)
{
    RuleLayer* rules = openRules("规则");
    // A plain string in place of a dictionary must leave the text set by the first attach
    // untouched.
    rules->attachData(engine::String::create("其他"));
    EXPECT_EQ(content(rules), "规则");
}

// The help panel reads its text by kind from the language table and breaks it at every "↓".
TEST(IntroduceTest, HelpTextsBreakAtTheirMarks)
{
    const std::vector<std::string> columns = {"id", "Key", "CN", "ZhHant", "EN", "French", "Italian", "German",
        "Spanish", "Russian", "Korean", "Japanese", "Hungarian", "Portuguese", "Arabic", "Thai", "Viet", "Turkish",
        "Finnish", "Indonesian", "Norsk", "Pilipinas"};
    // Each language column holds the same text, so the result does not depend on the language
    // selected; the id and the key are then overwritten.
    std::vector<std::string> arena(columns.size(), "Fight↓Win");
    arena[0] = "1";
    arena[1] = "竞技场介绍";
    qvtest::DataPackage package(
        {qvtest::tableSql("language", columns, {std::vector<std::string>(columns.size(), "note"), arena})});
    HookConnections::connectData();
    const std::string layout = "testRes/WorldBoss/QVN_Help.json";
    // copy_file does not create missing directories, so the layout's folder is made first.
    std::filesystem::create_directories(std::filesystem::path(package.packageFile(layout)).parent_path());
    std::filesystem::copy_file(std::string(QV_PACKAGE_DIR) + "/" + layout, package.packageFile(layout));
    qvtest::HeadlessEngine engine;
    IntroduceLayer* help = IntroduceLayer::create();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getContentSize().width, 700);
    auto* label = static_cast<engine::ui::Label*>(help->getRootWidget()->seekWidgetByName("LAB_play"));
    struct Case {
        int kind;
        std::string shown;
    };
    // One panel serves the three kinds in turn, so each update must replace the earlier text. Kind
    // 5 finds its row in the table, kind 3 has no row and shows its key, and kind 9 clears the
    // label.
    for (const Case& c : {Case{5, "Fight\nWin"}, Case{3, "周卡介绍"}, Case{9, ""}}) {
        help->updateData(c.kind);
        EXPECT_EQ(label->getStringValue(), c.shown) << c.kind;
    }
}

} // namespace
