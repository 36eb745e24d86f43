/*
 * Opens the hit reaction screen over a running battle and checks its button layout and its effect
 * on the hero. The buttons are gathered from the screen's children, and each reaction button
 * carries its reaction's name as its user object. The callbacks are then called with those buttons
 * as senders, and a change shows as a new action object under the hero's "fly" name.
 */
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/ext/ControlButton.h"
#include "game/battle/screens/VZTestBeAttackLayer.h"
#include "game/ui/screens/UIObject.h"
#include "tests/game/battle/MissionRun.h"

#include <vector>

namespace {

using battletest::MissionRun;

class HitReactionScreen : public MissionRun {
protected:
    // The screen's buttons in the order they were laid out: the reactions, then "播放受招".
    static std::vector<engine::ControlButton*> buttons(VZTestBeAttackLayer* screen)
    {
        std::vector<engine::ControlButton*> list;
        // Children that are not control buttons are skipped, and child order is kept, so the
        // indexes used below match the layout.
        for (engine::Node* child : screen->getChildren()) {
            if (auto* button = dynamic_cast<engine::ControlButton*>(child)) {
                list.push_back(button);
            }
        }
        return list;
    }
};

TEST_F(HitReactionScreen, LaysOutOneButtonPerReactionAndPlaysItOnTheHero)
{
    ASSERT_TRUE(enter(1, "101", {"1002", "1003"}));
    auto* screen = screenOf<VZTestBeAttackLayer>(ui()->showUIById(10000, nullptr));
    ASSERT_NE(screen, nullptr);
    const std::vector<engine::ControlButton*> list = buttons(screen);
    ASSERT_EQ(list.size(), 7u) << "the sample's six reactions and the play button";
    const float top = engine::Director::getInstance()->getWinSize().height - 50;
    for (size_t i = 0; i < 6; ++i) {
        // Buttons stand 120 apart from x = 0, so the sixth, at index 5, is at 600.
        EXPECT_FLOAT_EQ(list[i]->getPositionX(), 120.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(list[i]->getPositionY(), top) << "six buttons fit the first row of ten";
    }
    EXPECT_EQ(dynamic_cast<engine::String*>(list[0]->getUserObject())->getString(), "fly_1");
    EXPECT_EQ(list[6]->getUserObject(), nullptr);

    // Playing a reaction rebuilds the hero's fly and fall motions from it.
    VZRole* hero = battle()->getHero();
    // The old pointer is kept because a rebuilt motion is recognised by its address. The play
    // button goes first and must leave it alone, so the later change can come only from the fly_1
    // button.
    const VZAction* fly = hero->actionNamed("fly");
    screen->onBeAttackCallBack(list[6], engine::ControlEventTouchUpInside);
    EXPECT_EQ(hero->actionNamed("fly"), fly) << "the play button names no reaction";
    screen->onTestSelectCallBack(list[0], engine::ControlEventTouchUpInside);
    EXPECT_NE(hero->actionNamed("fly"), fly) << "fly_1 plays on the hero";
}

} // namespace
