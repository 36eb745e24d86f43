// The sample story as a new player meets it: the save starts at mission "4001", and the wins of the
// story's missions move the progress on until the towers and then the arena let the player in.
#include "engine/base/Array.h"
#include "game/battle/screens/VZWinPresenter.h"
#include "game/battle/screens/VZWinView.h"
#include "game/city/MainCityUI2.h"
#include "game/common/VZLanguage.h"
#include "game/data/missions/VZMissionChapterItemData.h"
#include "game/data/missions/VZMissionChaptersData.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/ui/text/Toast.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/battle/MissionRun.h"
#include "tests/support/ToastTitles.h"

#include <algorithm>

namespace {

using battletest::MissionRun;

// The language key of the toast that both gates show while shut. toastShown looks it up in
// VZLanguage before comparing.
const std::string kLocked = "通关第五章解锁";

class StoryProgress : public MissionRun {
protected:
    static VZWinView* win() { return screenOf<VZWinView>(ui()->getUIObject(VZWinView::kUiId)); }

    static bool toastShown(const std::string& text)
    {
        const std::vector<std::string> shown = qvtest::toastTitles();
        return std::find(shown.begin(), shown.end(), VZLanguage::share()->getString(text)) != shown.end();
    }

    // Wins the mission through the settlement, then leaves the win screen for the city.
    MainCityUI2* winAndGoHome(const std::string& mission)
    {
        // A refused entry, like a missing win screen below, comes back as nullptr, and the caller
        // asserts on that before it touches the city.
        if (!enter(1, mission, {"1002", "1003"})) {
            return nullptr;
        }
        // The win handler is called directly, so no fight has to be played out. It must run before
        // win() is asked for, because the win screen comes out of it.
        battle()->onDelayMissionWin(0);
        if (!win()) {
            return nullptr;
        }
        win()->getPresenter()->onConQuit(nullptr, engine::ControlEventTouchUpInside);
        // The city is waited for by stepping the engine, and its screen is fetched only after
        // that.
        qvtest::stepUntilAnswered(m_engine, [] { return ui()->hasUIObject(MainCityUI2::kUiId); });
        return screenOf<MainCityUI2>(ui()->getUIObject(MainCityUI2::kUiId));
    }

    static bool towersLocked(MainCityUI2* city)
    {
        // Toasts left by an earlier call would still be found by toastShown and make an open gate
        // look locked, so the toast layer is emptied first.
        Toast::sharedToast()->getRootNode()->removeAllChildren();
        city->showEndlessTower();
        return toastShown(kLocked);
    }

    static bool arenaLocked()
    {
        Toast::sharedToast()->getRootNode()->removeAllChildren();
        ArenaManager::getInstance()->startArenaMain();
        // Stopped at once, so an arena that did open is not left running for the steps that
        // follow.
        ArenaManager::getInstance()->stopArenaMain();
        return toastShown(kLocked);
    }
};

TEST_F(StoryProgress, TheFirstChapterHoldsTheNewSavesMissionAndTheGatesAfterIt)
{
    EXPECT_EQ(save()->getMissionByType(1), "4001");
    EXPECT_EQ(save()->getChapter(1), "1");
    const auto* chapters = VZMissionChaptersData::create(1);
    ASSERT_NE(chapters, nullptr);
    const auto* first = static_cast<VZMissionChapterItemData*>(chapters->getArrayChapters()->objectAtIndex(0));
    EXPECT_EQ(first->getID(), "1");
    // The save's mission 4001 is the third of five: 102 lies behind it, 4025 and 4026 ahead. The
    // steps of the next test rest on this order.
    EXPECT_EQ(first->getMissions(), (std::vector<std::string>{"101", "102", "4001", "4025", "4026"}));
}

TEST_F(StoryProgress, WinsOfTheReachedMissionOpenTheTowersAndThenTheArena)
{
    MainCityUI2* city = screenOf<MainCityUI2>(ui()->getUIObject(MainCityUI2::kUiId));
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(towersLocked(city));
    EXPECT_TRUE(arenaLocked());
    const struct {
        const char* won;
        const char* reached;
        bool diamonds;
        bool towersOpen;
        bool arenaOpen;
    } steps[] = {
        {"102", "4001", false, false, false}, // below the progress: a replay
        {"4001", "4025", true, true, false},
        {"4025", "4026", true, true, true},
        {"4026", "4026", false, true, true}, // the last mission: nothing further to reach
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.won);
        // Only the change in diamonds is checked, so the balance is read again before each win.
        const long long diamonds = static_cast<long long>(save()->getVirNumber(2));
        // The city pointer is taken anew after each battle, and the gates below are tried on that
        // screen.
        city = winAndGoHome(step.won);
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(save()->getMissionByType(1), step.reached);
        EXPECT_EQ(save()->getChapter(1), "1");
        // Checked both ways: a win of 4001 must raise the diamonds, and a replay of 102 or the
        // repeatable last mission 4026 must not.
        EXPECT_EQ(static_cast<long long>(save()->getVirNumber(2)) > diamonds, step.diamonds);
        EXPECT_EQ(towersLocked(city), !step.towersOpen);
        EXPECT_EQ(arenaLocked(), !step.arenaOpen);
    }
}

} // namespace
