/*
 * Checks what a beaten enemy drops in different missions, and how a piece of debris moves, fades
 * and leaves the scene. The drop tests first set the manager's mission, which decides the kinds,
 * and then let a DropRecorder roll; its dropItem keeps the results instead of putting them on the
 * field. The debris tests drive a VZDieSprite frame by frame until it has no parent. Where chance
 * plays a part in amounts or speeds, srand48 is seeded to make the run repeatable.
 */
#include "game/battle/VZDieSprite.h"
#include "game/battle/VZRoleDrop.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/VZDropData.h"
#include "tests/game/battle/SampleBattle.h"

#include <map>

namespace {

// Records what it is handed to drop.
class DropRecorder : public VZRoleDrop {
public:
    // Copies the id and the amount, so the record does not depend on how long the item lives.
    void dropItem(ItemData* item) override { dropped.emplace_back(item->getID(), item->getItemNum()); }
    std::vector<std::pair<int, int>> dropped;
    // Repeated ids are kept, so that a test can count how often a kind was dropped.
    std::vector<int> ids() const
    {
        std::vector<int> result;
        for (const auto& drop : dropped) {
            result.push_back(drop.first);
        }
        return result;
    }
};

class DropRolls : public battletest::SampleBattle {
protected:
    // Makes the given mission the manager's current one. It has to run before a roll, because
    // without a mission nothing drops.
    void play(const char* missionId)
    {
        VZMissionData* mission = VZMissionData::create();
        mission->initWith(missionId);
        mission->initMonsterGroupData(missionId);
        manager()->setMissionData(mission);
    }
};

TEST_F(DropRolls, EachMissionTypeDropsItsKinds)
{
    struct Case {
        const char* mission;
        int enemyType;
        bool coins;
        bool experience;
        bool score;
    };
    const Case cases[] = {
        {"101", 1, true, true, false},
        {"5001", 1, false, false, true},
        {"6001", 1, true, false, true},
        {"3001", 1, false, false, false},
    };
    for (const Case& c : cases) {
        play(c.mission);
        DropRecorder enemy;
        enemy.drop(c.enemyType);
        const std::vector<int> ids = enemy.ids();
        // Comparing the presence with the flag makes an unwanted kind fail just as a missing one
        // does. Id 1 is coins, 3 experience and 5451 score.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 1) > 0, c.coins) << c.mission;
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 3) > 0, c.experience) << c.mission;
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 5451) > 0, c.score) << c.mission;
        EXPECT_EQ(enemy.getEnemyType(), c.enemyType);
    }
}

TEST_F(DropRolls, TheCoinsOfARowVaryFiveInAHundred)
{
    play("101");
    engine::Array* drops = VZRoleDrop::readDropData("1", false);
    VZDropData* row = static_cast<VZDropData*>(drops->objectAtIndex(0));
    const int copper = row->getCopperMax();
    ASSERT_GT(copper, 0);
    std::map<int, int> amounts;
    // Fixed seeds give the same 200 amounts in every run.
    for (int seed = 0; seed < 200; ++seed) {
        srand48(seed);
        DropRecorder enemy;
        enemy.dropCoin(row);
        ASSERT_EQ(enemy.dropped.size(), 1u);
        ++amounts[enemy.dropped[0].second];
    }
    // The map is sorted by amount, so its ends are the smallest and the largest roll. For a row of
    // 100 coins they must lie within 95 and 104.
    EXPECT_GE(amounts.begin()->first, static_cast<int>(copper * 0.95));
    EXPECT_LE(amounts.rbegin()->first, static_cast<int>(copper * 1.04));
    // A roll that ignored chance would stay within the limits too; a second amount proves that it
    // varies.
    EXPECT_GT(amounts.size(), 1u);
}

TEST_F(DropRolls, OnlyTheFirstRowOfAListGivesCoinsAndExperience)
{
    engine::Array* drops = VZRoleDrop::readDropData(";2;;3", false);
    // Empty entries between the semicolons are skipped, so ";2;;3" gives two rows.
    ASSERT_EQ(drops->count(), 2u);
    EXPECT_EQ(static_cast<VZDropData*>(drops->objectAtIndex(0))->getItemType(), 1);
    EXPECT_EQ(static_cast<VZDropData*>(drops->objectAtIndex(1))->getItemType(), 3);
    play("102");
    DropRecorder enemy;
    enemy.drop(1);
    const std::vector<int> ids = enemy.ids();
    // One coin drop and one experience drop make 2; a second row that gave them as well would
    // raise the sum.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1) + std::count(ids.begin(), ids.end(), 3), 2)
        << "coins and experience once, from the list's first row";
}

TEST_F(DropRolls, WithoutAMissionNothingDrops)
{
    manager()->setMissionData(nullptr);
    DropRecorder enemy;
    enemy.drop(3);
    EXPECT_TRUE(enemy.dropped.empty());
}

TEST(Debris, AtRestItBlinksOutInTwelveFrames)
{
    qvtest::HeadlessEngine engine;
    VZDieSprite* piece = VZDieSprite::create();
    engine.scene()->addChild(piece);
    piece->setMapHeight(0);
    // On the floor, without speed or gravity, the piece counts as at rest from the first update.
    piece->setPositionY(0);
    piece->setSpeedX(0);
    piece->setSpeedY(0);
    piece->setGravity(0);
    std::vector<int> opacities;
    for (int frame = 0; frame < 22 && piece->getParent(); ++frame) {
        piece->update(0);
        // The first ten updates are passed over. The next twelve give the listed opacities, and
        // the last of them, 0, comes with the removal from the scene.
        if (frame >= 10) {
            opacities.push_back(piece->getOpacity());
        }
    }
    EXPECT_EQ(opacities, (std::vector<int>{135, 83, 204, 254, 122, 39, 81, 186, 195, 215, 8, 0}));
    EXPECT_EQ(piece->getParent(), nullptr);
}

TEST(Debris, AFlyingPieceDarkensAndBouncesOffTheFloor)
{
    qvtest::HeadlessEngine engine;
    // Seeded before initWith, so that the random start of the flight is the same in every run.
    srand48(3);
    VZDieSprite* piece = VZDieSprite::create();
    // Leaving the scene gives up the parent's hold on the piece. This reference keeps it readable
    // for the checks after the loop, and the release at the end balances it.
    piece->retain();
    engine.scene()->addChild(piece);
    piece->initWith("no_such_frame.png");
    piece->setPositionY(50);
    piece->setMapHeight(0);
    EXPECT_GE(piece->getSpeedY(), 10);
    for (int i = 0; i < 200 && piece->getParent(); ++i) {
        engine.step();
        // Checked after each frame, since a piece that sank below the floor and came back would go
        // unnoticed at the end.
        EXPECT_GE(piece->getPositionY(), 0);
    }
    EXPECT_EQ(piece->getColor().r, 0);
    EXPECT_EQ(piece->getParent(), nullptr);
    piece->release();
}

} // namespace
