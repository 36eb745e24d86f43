// The fighters of a sample battle can be followed by eye: each role is drawn as a figure standing
// on the floor line, its standing, walking, striking, hurt and falling frames show poses of their
// own, and a hero and a monster differ in shape and colour.
#include "engine/assets/SpriteFrameCache.h"
#include "engine/base/Set.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "game/battle/VZRole.h"
#include "tests/game/battle/SampleBattle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using battletest::SampleBattle;

constexpr int kWidth = 960;
constexpr int kHeight = 640;

// Where a picture of the battle with the role differs from the same picture without it: the
// pixels a person sees of the role, in window coordinates (y up).
struct Silhouette {
    std::vector<bool> drawn = std::vector<bool>(static_cast<size_t>(kWidth * kHeight));
    std::array<long, 3> colour{};
    int count = 0;
    int left = kWidth, right = -1, bottom = kHeight, top = -1;

    void add(int x, int y, const uint8_t* rgb)
    {
        drawn[static_cast<size_t>(y * kWidth + x)] = true;
        for (int c = 0; c < 3; ++c) {
            colour[c] += rgb[c];
        }
        ++count;
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }

    bool at(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < kWidth && y < kHeight && drawn[static_cast<size_t>(y * kWidth + x)];
    }

    // The share of its bounding box the role covers: 1 for a filled rectangle.
    float fill() const
    {
        return count == 0 ? 1 : static_cast<float>(count) / ((right - left + 1) * (top - bottom + 1));
    }

    int centreX() const { return (left + right) / 2; }

    // Shared pixels over all pixels of the two, the second moved so that both stand on the same
    // spot (the middle of their feet): 1 for the same outline.
    float overlap(const Silhouette& other) const
    {
        const int dx = other.centreX() - centreX();
        const int dy = other.bottom - bottom;
        int both = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                both += at(x, y) && other.at(x + dx, y + dy) ? 1 : 0;
            }
        }
        return static_cast<float>(both) / (count + other.count - both);
    }

    float colourDistance(const Silhouette& other) const
    {
        float sum = 0;
        for (int c = 0; c < 3; ++c) {
            const float d = static_cast<float>(colour[c]) / count - static_cast<float>(other.colour[c]) / other.count;
            sum += d * d;
        }
        return std::sqrt(sum);
    }
};

struct Movement {
    const char* name;
    const char* animation;
    const char* frame; // the frame of the animation the picture is taken at
};

const Movement kMovements[] = {{"standing", "stand", "stand_0.png"}, {"walking", "run", "run_0.png"},
    {"striking", "A1", "a1_1.png"}, {"hurt", "hurt", "hurt_0.png"}, {"falling", "die", "die_0.png"}};

struct Fighter {
    const char* id;
    bool hero;
};

const Fighter kFighters[] = {{"1002", true}, {"2001", false}, {"2003", false}};

class RoleFigures : public SampleBattle {
protected:
    void SetUp() override
    {
        SampleBattle::SetUp();
        // Only the battle's own layer: whether the other layers hide it is the map's concern.
        for (engine::Ref* scene : *m_map->getArrayScenes()) {
            static_cast<engine::Node*>(scene)->setVisible(scene == main());
        }
        engine::Director::getInstance()->setRenderTarget(&m_renderer);
    }

    void TearDown() override
    {
        engine::Director::getInstance()->setRenderTarget(nullptr);
        SampleBattle::TearDown();
    }

    VZRole* add(const Fighter& fighter)
    {
        return fighter.hero ? addHero(fighter.id, 300) : addMonster(fighter.id, 300);
    }

    // The role showing the movement's frame, held there, drawn with and without its picture (its
    // life bar, aura and numbers are not the figure).
    Silhouette shoot(VZRole* role, const std::string& id, const Movement& movement)
    {
        engine::SpriteFrame* frame
            = engine::SpriteFrameCache::getInstance()->spriteFrameByName(id + "_role/" + movement.frame);
        EXPECT_NE(frame, nullptr) << id << " " << movement.frame;
        role->runNewAction(movement.animation, nullptr, false);
        for (int i = 0; i < 10 && !role->getSpriteRole()->isFrameDisplayed(frame); ++i) {
            m_engine.step();
        }
        EXPECT_TRUE(role->getSpriteRole()->isFrameDisplayed(frame)) << id << " " << movement.name;
        // Everything holds still while the two pictures are taken.
        engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
        engine::Set* paused = actions->pauseAllRunningActions();
        paused->retain();
        role->getSpriteRole()->setVisible(false);
        m_engine.step();
        const engine::Image without = m_renderer.canvas().image();
        role->getSpriteRole()->setVisible(true);
        m_engine.step();
        actions->resumeTargets(paused);
        paused->release();
        role->getSpriteRole()->stopAllActions();
        return difference(m_renderer.canvas().image(), without);
    }

    static Silhouette difference(const engine::Image& with, const engine::Image& without)
    {
        Silhouette silhouette;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint8_t* a = with.pixel(x, kHeight - 1 - y);
                const uint8_t* b = without.pixel(x, kHeight - 1 - y);
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30) {
                    silhouette.add(x, y, a);
                }
            }
        }
        return silhouette;
    }

    // The role's line in window coordinates.
    static int floorOf(VZRole* role)
    {
        const engine::Point floor = role->getParent()->convertToWorldSpace(engine::Point(0, role->getMapHeight()));
        return static_cast<int>(std::lround(floor.y));
    }

    engine::Renderer m_renderer{kWidth, kHeight};
};

TEST_F(RoleFigures, EachMovementShowsAFigureOfItsOwnPoseOnTheFloor)
{
    for (const Fighter& fighter : kFighters) {
        SCOPED_TRACE(fighter.id);
        VZRole* role = add(fighter);
        std::vector<Silhouette> poses;
        for (const Movement& movement : kMovements) {
            SCOPED_TRACE(movement.name);
            poses.push_back(shoot(role, fighter.id, movement));
            const Silhouette& pose = poses.back();
            EXPECT_GT(pose.count, 300) << "too little of the role to see";
            EXPECT_LT(pose.fill(), 0.75f) << "a filled block, not a figure";
        }
        EXPECT_NEAR(poses[0].bottom, floorOf(role), 3) << "the standing figure's soles are on its line";
        for (size_t a = 0; a < poses.size(); ++a) {
            for (size_t b = a + 1; b < poses.size(); ++b) {
                EXPECT_LT(poses[a].overlap(poses[b]), 0.7f)
                    << kMovements[a].name << " and " << kMovements[b].name << " look alike";
            }
        }
        role->setVisible(false);
    }
}

TEST_F(RoleFigures, AHeroAndAMonsterDifferInShapeAndColour)
{
    VZRole* hero = add(kFighters[0]);
    const Silhouette heroPose = shoot(hero, kFighters[0].id, kMovements[0]);
    hero->setVisible(false);
    VZRole* goblin = add(kFighters[1]);
    const Silhouette goblinPose = shoot(goblin, kFighters[1].id, kMovements[0]);
    ASSERT_GT(heroPose.count, 0);
    ASSERT_GT(goblinPose.count, 0);
    EXPECT_LT(heroPose.overlap(goblinPose), 0.7f);
    EXPECT_GT(heroPose.colourDistance(goblinPose), 40.0f);
}

} // namespace
