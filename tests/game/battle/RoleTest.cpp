/*
 * Drives heroes and monsters of a sample battle through frames, commands, moves, drops and damage
 * numbers, and compares the state they end in with worked-out values. The fixtures are aliases of
 * SampleBattle, so their tests start with the map of mission 101 built and its wave triggers
 * marked as passed, and only the roles a test adds fight. Time moves in three ways: step() ticks
 * the battle and then the engine, m_engine.step() runs the engine frame alone, and a direct tick
 * moves one role by itself. Picking the wrong one changes what has happened by the time of a
 * check.
 */
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/SpriteBatchNode.h"
#include "game/battle/ActionSeque.h"
#include "game/battle/AnimationStatus.h"
#include "game/battle/SkillCDItem.h"
#include "game/battle/VZAction.h"
#include "game/battle/VZAttackCommob.h"
#include "game/battle/VZDropSprite.h"
#include "game/battle/VZProgressBar.h"
#include "game/battle/VZSpeed.h"
#include "game/data/hub/BackPackItemData.h"
#include "game/data/tables/ItemData.h"
#include "game/data/hub/VZAnimateFrameData.h"
#include "tests/game/battle/SampleBattle.h"

#include <filesystem>
#include <fstream>

namespace {

using battletest::SampleBattle;

// The tests pass -9999 as a speed to mean that the frame sets none, so the role keeps the speed it
// has on that axis.
VZAnimateFrameData* frameWith(float speedX, float speedY)
{
    VZAnimateFrameData* frame = VZAnimateFrameData::create();
    frame->m_speedX = speedX;
    frame->m_speedY = speedY;
    // The body is 50 wide and 90 high, centred on the role's x (-25 to 25) with its lower edge at
    // 0.
    frame->m_bodyRect = engine::Rect(-25, 0, 50, 90);
    return frame;
}

// Whether the play of that animation is what the role's picture runs now.
bool playing(VZRole* role, const char* name)
{
    // A name the role has no action for gives false. Otherwise the play must be unfinished, the
    // picture must be running something, and the play's target must be this role's picture, so a
    // finished play does not count.
    const VZAction* action = role->actionNamed(name);
    return action && action->getSpeed() && !action->getSpeed()->isDone() &&
        role->getSpriteRole()->numberOfRunningActions() > 0 && action->getSpeed()->getTarget() == role->getSpriteRole();
}

using FrameApplication = SampleBattle;

TEST_F(FrameApplication, UnsetSpeedsStayScaleAlphaAndStatusApply)
{
    // The frame's scales multiply the base scale of 2: 2 x 1.5 gives 3 across and 2 x 0.5 gives 1
    // upwards. The picture then also takes the role's own sprite scale on top of that.
    VZHero* hero = addHero("1002", 300);
    hero->setRoleBaseScale(2.0f);
    hero->setPositionY(500);
    VZAnimateFrameData* frame = frameWith(4, -9999);
    frame->m_scaleX = 1.5f;
    frame->m_scaleY = 0.5f;
    // The opacity is a whole number, so 127.5 is cut down to 127 and not rounded up.
    frame->m_alpha = 127.5f;
    frame->m_animationStatus = "1";
    hero->setSpeedY(7);
    hero->updateFrameData(frame);
    EXPECT_FLOAT_EQ(hero->getRoleScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(hero->getRoleScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(hero->getSpriteRole()->getScaleX(), 3.0f * hero->getSpriteScale());
    EXPECT_EQ(hero->getSpriteRole()->getOpacity(), 127);
    EXPECT_EQ(hero->getAnimationStatus(), 1);
    // Speed x 4 times the scale 3; speed y unset keeps 7 (gravity added then taken away).
    EXPECT_FLOAT_EQ(hero->getSpeedY(), 7.0f);
    EXPECT_FLOAT_EQ(hero->getSpeedX(), 12.0f);

    // The scale is still in force from the frame before or from the base, yet the same speed of 4
    // now has to arrive without any factor.
    hero->setAnimationStatus(kAnimationStatusBeingAttack);
    hero->updateFrameData(frameWith(4, -9999));
    EXPECT_FLOAT_EQ(hero->getSpeedX(), 4.0f) << "a hurt role moves by the frame's own speed";
}

TEST_F(FrameApplication, OneSoundPlaysAtMostTwiceInABattleStep)
{
    // The sound is looked up under the role's id, and m_extra is on the search path, so a
    // placeholder file at this path is enough for it to be found.
    const std::string sound = m_extra.file("sound/role/1002/a1.mp3");
    std::filesystem::create_directories(m_extra.file("sound/role/1002"));
    std::ofstream(sound) << "mp3";
    engine::SimpleAudioEngine* audio = engine::SimpleAudioEngine::getInstance();
    VZAnimateFrameData* frame = frameWith(-9999, -9999);
    frame->m_soundName = "a1";
    std::vector<VZHero*> heroes = {addHero("1002", 200), addHero("1002", 300), addHero("1002", 400)};
    // Silences whatever adding the heroes may have started, so that the counts below come from the
    // frames alone.
    audio->stopAllEffects();
    for (VZHero* hero : heroes) {
        hero->updateFrameData(frame);
    }
    // Three heroes ask for the same sound in one step and the third request is dropped.
    EXPECT_EQ(audio->getPlayingEffectCount(), 2u);
    // Emptying this dictionary stands in for the start of a new battle step. The next request is
    // accepted again and brings the count from 2 to 3, as the first two effects still count as
    // playing.
    manager()->getDicCurrentSounds()->removeAllObjects();
    heroes[0]->updateFrameData(frame);
    EXPECT_EQ(audio->getPlayingEffectCount(), 3u);
    EXPECT_NE(heroes[0]->getLastSoundId(), 0u);
}

using Combat = SampleBattle;

TEST_F(Combat, AttacksChainThroughTheComboAndStartAgainAfterTheLastStep)
{
    // The "A" entry of the action sequence remembers where the combo stands. It carries A1 on to
    // A2, and has to be gone once A2 starts, or the next attack would look for a further step.
    VZHero* hero = addHero("1002", 300);
    ASSERT_TRUE(hero->attack());
    EXPECT_TRUE(playing(hero, "A1"));
    EXPECT_EQ(hero->getAnimationStatus(), kAnimationStatusAttack);
    EXPECT_FALSE(hero->attack()) << "an attack cannot replace a playing attack";
    step();
    // The first frame of A1 opens a cancel window (status 1).
    EXPECT_EQ(hero->getAnimationStatus(), kAnimationStatusOverAttack);
    // The cancel window lets this attack in although A1 has not run to its end.
    ASSERT_TRUE(hero->attack());
    EXPECT_TRUE(playing(hero, "A2"));
    EXPECT_EQ(hero->getDicActionSeque()->objectForKey("A"), nullptr) << "no A3: the combo starts again";
    // Ten steps are enough for A2 to finish and the hero to stand, so the next attack is a fresh
    // one and not a cancel.
    step(10);
    EXPECT_EQ(hero->getAnimationStatus(), kAnimationStatusStandOn);
    ASSERT_TRUE(hero->attack());
    EXPECT_TRUE(playing(hero, "A1"));
}

TEST_F(Combat, AnAttackAStepAfterTheLastEndedStartsTheComboAgain)
{
    // The combo position outlives the attack by one step. Three steps end A1 with the entry still
    // there, the fourth removes it, and the next attack is therefore A1 and not A2.
    VZHero* hero = addHero("1002", 300);
    ASSERT_TRUE(hero->attack());
    step(3);
    ASSERT_EQ(hero->getAnimationStatus(), kAnimationStatusStandOn);
    ASSERT_NE(hero->getDicActionSeque()->objectForKey("A"), nullptr) << "kept for the step after the attack";
    step();
    EXPECT_EQ(hero->getDicActionSeque()->objectForKey("A"), nullptr);
    ASSERT_TRUE(hero->attack());
    EXPECT_TRUE(playing(hero, "A1"));
}

TEST_F(Combat, ASkillCoolsDownAndIsRefusedUntilItHas)
{
    // Code 100 plays Q1 and files its cool-down under "Q". The cool-down outlasts the animation,
    // so the hero can be standing and still have the skill refused.
    VZHero* hero = addHero("1002", 300);
    ASSERT_TRUE(hero->skillAttack(100));
    EXPECT_TRUE(playing(hero, "Q1"));
    EXPECT_FLOAT_EQ(hero->getUnderAttackLevel(), 4.0f);
    const SkillCDItem* cooldown = static_cast<SkillCDItem*>(hero->getDicSkillCD()->objectForKey("Q"));
    ASSERT_NE(cooldown, nullptr);
    EXPECT_FLOAT_EQ(cooldown->duration, 5.0f);
    step(5);
    ASSERT_EQ(hero->getAnimationStatus(), kAnimationStatusStandOn);
    EXPECT_TRUE(hero->isSkillCDing("Q"));
    EXPECT_FALSE(hero->skillAttack(100));
    // The cool-down belongs to its own key and does not block the plain attack.
    EXPECT_TRUE(hero->attack()) << "another command is taken";
    // With the five steps above, these 150 outlast the 5 seconds. The finished entry is removed
    // from the dictionary, not just marked as done.
    step(150);
    EXPECT_FALSE(hero->isSkillCDing("Q"));
    EXPECT_EQ(hero->getDicSkillCD()->objectForKey("Q"), nullptr);
}

TEST_F(Combat, ASkillWithoutItsAnimationStartsNoCoolDown)
{
    // Code 101 belongs to the key "W". The call still reports true, so its result alone does not
    // tell that a cool-down has begun.
    VZHero* hero = addHero("1002", 300);
    EXPECT_TRUE(hero->skillAttack(101));
    EXPECT_EQ(hero->getDicSkillCD()->objectForKey("W"), nullptr);
}

using Walking = SampleBattle;

TEST_F(Walking, MomentumMovesAndDecaysToNothing)
{
    // Each step moves by the momentum and then keeps 0.8 of it: 5, 4, 3.2 and so on down to
    // 1.048576. The next would be about 0.84, but the move expected there is 0, so the tail is cut
    // off and the hero does not creep on.
    VZHero* hero = addHero("1002", 300);
    hero->setMoveCommobX(5);
    std::vector<float> moves;
    for (int i = 0; i < 10; ++i) {
        const float before = hero->getPositionX();
        // Ticks the hero alone, so nothing but his momentum should account for the change in x.
        hero->tick(qvtest::HeadlessEngine::kFrame);
        moves.push_back(hero->getPositionX() - before);
    }
    const std::vector<float> expected = {5, 4, 3.2f, 2.56f, 2.048f, 1.6384f, 1.31072f, 1.048576f, 0, 0};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(moves[i], expected[i], 1e-4) << "step " << i;
    }
}

TEST_F(Walking, MovesStopHalfABodyInsideTheLockWidth)
{
    // roleMove takes an offset: 300 + 600 would be 900, past the lock width of 800, so the hero
    // stops with his body's edge on it. The move of -2000 is held at the left edge in the same
    // way.
    VZHero* hero = addHero("1002", 300);
    m_map->setLockWidth(800);
    const float half = hero->getRCBeingAttack(true).size.width * 0.5f;
    hero->roleMove(engine::Point(600, 0));
    EXPECT_FLOAT_EQ(hero->getPositionX(), 800 - half);
    hero->roleMove(engine::Point(-2000, 0));
    EXPECT_FLOAT_EQ(hero->getPositionX(), half);

    VZRole* goblin = addMonster("2001", 300);
    step();
    const float goblinHalf = goblin->getRCBeingAttack(true).size.width * 0.5f;
    // moveTo takes a place, not an offset. The target of 900 cannot be reached, so the walk has to
    // end at the limit and return the goblin to standing instead of leaving it walking on the
    // spot.
    goblin->moveTo(900);
    EXPECT_EQ(goblin->getAnimationStatus(), kAnimationStatusMove);
    step(120);
    EXPECT_FLOAT_EQ(goblin->getPositionX(), 800 - goblinHalf);
    EXPECT_EQ(goblin->getAnimationStatus(), kAnimationStatusStandOn);
}

TEST_F(Walking, ARoleThatCannotWalkEndsItsTimedWalkAtOnce)
{
    VZRole* barrel = addMonster("4001", 500);
    // The case rests on a speed of exactly 0; with any other speed the barrel would walk and the
    // checks below would mean nothing.
    ASSERT_EQ(barrel->getSpeed(), 0);
    barrel->moveTo(100);
    EXPECT_EQ(barrel->getActionByTag(123), nullptr);
    EXPECT_EQ(barrel->getAnimationStatus(), kAnimationStatusStandOn);
    EXPECT_FLOAT_EQ(barrel->getPositionX(), 500);
}

using HeroCommands = SampleBattle;

TEST_F(HeroCommands, DirectionCodesWalkTurnAndStand)
{
    VZHero* hero = addHero("1002", 400);
    VZHero::runActionCode(hero, VZHero::kRightPressed);
    EXPECT_EQ(hero->getAnimationStatus(), kAnimationStatusMove);
    EXPECT_FALSE(hero->isFacingLeft());
    step(3);
    EXPECT_GT(hero->getPositionX(), 400);
    // Left is pressed while right has not been released: the newer direction takes over and clears
    // the older one, so a single release is enough to stand.
    VZHero::runActionCode(hero, VZHero::kLeftPressed);
    EXPECT_TRUE(hero->getisLeftDown());
    EXPECT_FALSE(hero->getisRightDown());
    EXPECT_TRUE(hero->isFacingLeft());
    VZHero::runActionCode(hero, VZHero::kLeftReleased);
    EXPECT_EQ(hero->getAnimationStatus(), kAnimationStatusStandOn);
    // A null role and a role that is no hero must both be ignored. Nothing is checked afterwards;
    // the test passes if the calls return.
    VZHero::runActionCode(nullptr, VZHero::kRightPressed);
    VZHero::runActionCode(addMonster("2001", 700), VZHero::kRightPressed);
}

TEST_F(HeroCommands, ARefusedAttackIsRetriedForAFifthOfASecond)
{
    // A hurt hero cannot attack, so the press is stored and tried again in later steps. Releasing
    // the button does not discard it. Three steps are within the 0.2 seconds, seven are beyond
    // them.
    VZHero* hero = addHero("1002", 400);
    hero->setAnimationStatus(kAnimationStatusBeingAttack);
    VZHero::runActionCode(hero, VZHero::kAttackPressed);
    VZHero::runActionCode(hero, VZHero::kAttackReleased);
    ASSERT_NE(hero->getAttackCommob(), nullptr);
    EXPECT_EQ(hero->getAttackCommob()->code, VZHero::kBufferedAttack);
    step(3);
    hero->setAnimationStatus(kAnimationStatusStandOn);
    step();
    EXPECT_EQ(hero->getAttackCommob(), nullptr);
    EXPECT_TRUE(playing(hero, "A1"));

    VZHero* late = addHero("1003", 600);
    late->setAnimationStatus(kAnimationStatusBeingAttack);
    VZHero::runActionCode(late, 100);
    step(7);
    EXPECT_EQ(late->getAttackCommob(), nullptr) << "forgotten after 0.2 s";
    late->setAnimationStatus(kAnimationStatusStandOn);
    step();
    EXPECT_FALSE(playing(late, "Q1"));
}

TEST_F(HeroCommands, AHeroWithoutLifeIgnoresHeldButtons)
{
    // The button is held before life drops to 0, so the walk has to be refused in the steps
    // themselves and not at the press.
    VZHero* hero = addHero("1002", 400);
    hero->setisRightDown(true);
    hero->setLifeAndBar(0);
    step(3);
    EXPECT_FLOAT_EQ(hero->getPositionX(), 400);
    EXPECT_FALSE(hero->getLifeBar()->isVisible());
}

using Drops = SampleBattle;

TEST(CoinPieces, AmountsSplitIntoHundredsTensFivesAndOnes)
{
    // The largest piece that fits is taken first: 287 is 2 x 100, 8 x 10, 1 x 5 and 2 x 1. There
    // is no piece of 50, which is why 87 needs eight tens.
    EXPECT_EQ(VZRole::coinPieces(287), (std::vector<int>{100, 100, 10, 10, 10, 10, 10, 10, 10, 10, 5, 1, 1}));
    EXPECT_EQ(VZRole::coinPieces(4), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(VZRole::coinPieces(15), (std::vector<int>{10, 5}));
}

TEST_F(Drops, ABossDropsItsCoinsAsPiecesOnTheCoinBatch)
{
    VZRole* troll = addMonster("2003", 500);
    // Enemy type 3 makes the troll a boss here; the same call is used in the trial test below, so
    // the two differ in the trial flag.
    troll->setEnemyType(3);
    ItemData* coins = ItemData::create();
    coins->initWith(DataCacheManager::shareManager()->getItemDataByID(1));
    coins->setItemNum(287);
    troll->dropItem(coins);
    ASSERT_NE(main()->getBatchNodeDropItem(), nullptr);
    // 287 coins split into 13 pieces, and each is a child of the batch. The running sum is kept
    // apart from them under the item's id, 1, and holds the whole amount.
    EXPECT_EQ(main()->getBatchNodeDropItem()->getChildrenCount(), 13u);
    const BackPackItemData* sum = static_cast<BackPackItemData*>(manager()->getDicDropItems()->objectForKey(1));
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->getItemNum(), 287);
}

TEST_F(Drops, DuringAHeroTrialNothingDrops)
{
    DataManager::shareDataManager()->setISTestHero(true);
    VZRole* troll = addMonster("2003", 500);
    troll->setEnemyType(3);
    ItemData* coins = ItemData::create();
    coins->initWith(DataCacheManager::shareManager()->getItemDataByID(1));
    coins->setItemNum(50);
    troll->dropItem(coins);
    // The batch is not even created, and nothing is added to the sums either.
    EXPECT_EQ(main()->getBatchNodeDropItem(), nullptr);
    EXPECT_EQ(manager()->getDicDropItems()->count(), 0u);
}

TEST_F(Drops, APickupJoinsTheDropListAtTheTopOfItsArcAndComesToRest)
{
    VZRole* goblin = addMonster("2001", 480);
    ItemData* potion = ItemData::create();
    potion->initWith(DataCacheManager::shareManager()->getItemDataByID(101));
    potion->setItemNum(1);
    goblin->dropItem(potion);
    ASSERT_EQ(main()->getLayerFlood()->getChildrenCount() > 0, true);
    // The drop is not handed back by dropItem, so it is found by type: the first VZDropSprite on
    // the layer is kept.
    VZDropSprite* drop = nullptr;
    for (engine::Node* child : main()->getLayerFlood()->getChildren()) {
        drop = drop ? drop : dynamic_cast<VZDropSprite*>(child);
    }
    ASSERT_NE(drop, nullptr);
    EXPECT_FLOAT_EQ(drop->getScaleX(), 0.8f);
    EXPECT_EQ(manager()->getArrayDropItems()->count(), 0u);
    int rising = 0;
    // The limit of 40 frames ends the loop if the drop is never listed; the count check below then
    // fails instead of the test hanging.
    while (!drop->isListed() && rising < 40) {
        m_engine.step();
        ++rising;
    }
    EXPECT_GT(rising, 1) << "still rising at first";
    // Being listed only once it no longer rises means the drop is missing from the list on its way
    // up.
    EXPECT_LE(drop->getSpeedY(), 0);
    EXPECT_EQ(manager()->getArrayDropItems()->count(), 1u);
    m_engine.step(120);
    EXPECT_TRUE(drop->isResting());
    EXPECT_TRUE(drop->canPickUp(0, 1));
}

using FloatingNumbers = SampleBattle;

TEST_F(FloatingNumbers, ADamageNumberPopsAboveTheRoleAndGoes)
{
    VZRole* goblin = addMonster("2001", 500);
    m_engine.step();
    // The number is expected near half the body's height above the role's position, with 20 points
    // of leeway both ways.
    const float top = goblin->getPositionY() + goblin->getRCBeingAttack(true).size.height * 0.5f;
    goblin->hurtValueAction(57, true, true);
    engine::LabelAtlas* number = nullptr;
    for (engine::Node* child : main()->getLayerFlood()->getChildren()) {
        number = number ? number : dynamic_cast<engine::LabelAtlas*>(child);
    }
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getZOrder(), 102);
    EXPECT_EQ(number->getString(), "57");
    m_engine.step();
    EXPECT_FLOAT_EQ(number->getScaleX(), 1.8f);
    EXPECT_NEAR(number->getPositionY(), top, 20);
    EXPECT_NEAR(number->getPositionX(), 500, 20);
    // The layer lets go of the number when it is removed. The extra reference keeps it alive so
    // that its parent can still be read, and is given back at the end.
    number->retain();
    // One frame has already run, so these 14 make 15 and the number is still there; the next one
    // is the sixteenth.
    m_engine.step(14);
    EXPECT_NE(number->getParent(), nullptr);
    m_engine.step();
    EXPECT_EQ(number->getParent(), nullptr) << "removed after its 16 frames";
    number->release();
}

} // namespace
