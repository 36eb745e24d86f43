#include "tests/game/gallery/FirstBattle.h"
#include "tests/game/gallery/SampleCity.h"
#include "tests/game/gallery/ScreenTour.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/ShownTexts.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

const char* const kEnglish = "en_US.UTF-8";
const char* const kChinese = "zh_CN.UTF-8";

// Every shown text, with where it was seen first; fails in the end on those the check refuses.
class ShownTextLog {
public:
    void look(const std::string& where)
    {
        for (const std::string& text : qvtest::shownTexts(engine::Director::getInstance()->getRunningScene())) {
            m_seen.emplace(text, where);
        }
    }

    template <typename Refused>
    void expectNone(Refused refused, const char* what) const
    {
        std::string found;
        for (const auto& [text, where] : m_seen) {
            if (refused(text)) {
                found += "\n    " + where + ": \"" + text + "\"";
            }
        }
        EXPECT_TRUE(found.empty()) << what << found;
    }

private:
    std::map<std::string, std::string> m_seen;
};

bool hasLineBreakMarker(const std::string& text) { return text.find("↓") != std::string::npos; }

// A key of digits and signs reads the same in every language and needs no row.
bool needsRow(const std::string& key)
{
    for (unsigned char c : key) {
        if (c >= 0x80 || std::isalpha(c)) {
            return true;
        }
    }
    return false;
}

// The keys the language table had no row for, from the trace lines written while `run` ran.
template <typename Run>
std::set<std::string> keysWithoutRows(Run run)
{
    testing::internal::CaptureStderr();
    run();
    std::istringstream log(testing::internal::GetCapturedStderr());
    const std::string marker = "VZLanguage::getString()   no row:";
    std::set<std::string> missing;
    for (std::string line; std::getline(log, line);) {
        const size_t at = line.find(marker);
        if (at != std::string::npos && needsRow(line.substr(at + marker.size()))) {
            missing.insert(line.substr(at + marker.size()));
        }
    }
    return missing;
}

std::string listed(const std::set<std::string>& keys)
{
    std::string out;
    for (const std::string& key : keys) {
        out += "\n    \"" + key + "\"";
    }
    return out;
}

void walkScreens(SampleCity& city, ShownTextLog& shown)
{
    ASSERT_TRUE(city.open());
    shown.look("the city");
    ScreenTour(city.engine()).visitIdTable([&shown](const UIIdEntry& row, UIObject*) {
        shown.look("UI " + std::to_string(row.id));
    });
}

void walkFirstBattle(FirstBattle& battle, ShownTextLog& shown)
{
    int look = 0;
    EXPECT_TRUE(battle.play([&] { shown.look("first battle, look " + std::to_string(++look)); }))
        << "the first battle did not end in the city";
}

// The walk in English: no shown text is Chinese or keeps the line-break marker.
template <typename Walk>
void expectEnglishOnly(Walk walk)
{
    ShownTextLog shown;
    walk(shown);
    shown.expectNone(qvtest::hasHan, "texts with Han characters:");
    shown.expectNone(hasLineBreakMarker, "texts with the line-break marker:");
}

// The walk in Chinese: every key looked up has a row, and no shown text keeps the marker.
template <typename Walk>
void expectEveryKeyHasARow(Walk walk)
{
    ShownTextLog shown;
    const std::set<std::string> missing = keysWithoutRows([&] { walk(shown); });
    EXPECT_TRUE(missing.empty()) << "keys without a row:" << listed(missing);
    shown.expectNone(hasLineBreakMarker, "texts with the line-break marker:");
}

} // namespace

TEST(LanguageWalk, InEnglishNoScreenShowsChinese)
{
    SampleCity city(kEnglish);
    expectEnglishOnly([&city](ShownTextLog& shown) { walkScreens(city, shown); });
}

TEST(LanguageWalk, InChineseEveryKeyTheScreensLookUpHasARow)
{
    SampleCity city(kChinese);
    expectEveryKeyHasARow([&city](ShownTextLog& shown) { walkScreens(city, shown); });
}

TEST(LanguageWalk, InEnglishTheFirstBattleShowsNoChinese)
{
    FirstBattle battle(kEnglish);
    expectEnglishOnly([&battle](ShownTextLog& shown) { walkFirstBattle(battle, shown); });
}

TEST(LanguageWalk, InChineseEveryKeyTheFirstBattleLooksUpHasARow)
{
    FirstBattle battle(kChinese);
    expectEveryKeyHasARow([&battle](ShownTextLog& shown) { walkFirstBattle(battle, shown); });
}
