/*
 * Loads three lists of animation records from one JSON file and builds their nodes in the inner
 * container of a scroll view. Still figures and the hero are placed directly, while a walker's
 * armature goes into a sprite that carries the motion. init retains each record and clear releases
 * it, so the createBg methods add nothing once clear has run. The nodes hold no pointer to the
 * manager or its records and can therefore outlive both.
 */
#include "game/city/MainCityUI2AnimationManager.h"

#include "engine/actions/CallFuncN.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ScrollView.h"
#include "game/city/MainCityUI2AnimationMove.h"
#include "game/common/JsonConfig.h"
#include "game/common/Log.h"
#include "game/common/RandomUtils.h"
#include "game/common/VZLeakUtils.h"

#include <cmath>

namespace {

const char* const kFile = "data/main_city_ani.txt";
// Round trips given to each walker. Even at one second a round this lasts about 34 years, so the
// walk is endless in practice.
const unsigned int kPatrols = 1073741824;

} // namespace

const char* const MainCityUI2AnimationManager::kHeroPubKey = "main_city_hero_pub";

engine::Armature* MainCityUI2AnimationManager::playingArmature(const std::string& exportJson, const std::string& name)
{
    engine::ArmatureDataManager* armatures = engine::ArmatureDataManager::getInstance();
    armatures->removeArmatureFileInfo(exportJson);
    armatures->addArmatureFileInfo(exportJson);
    engine::Armature* armature = engine::Armature::create(name);
    if (armature) {
        armature->setName(name);
        armature->getAnimation()->playWithIndex(0, -1, -1, -1, -10000);
    }
    return armature;
}

MainCityUI2AnimationManager* MainCityUI2AnimationManager::create()
{
    auto* manager = new MainCityUI2AnimationManager();
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

MainCityUI2AnimationManager::MainCityUI2AnimationManager()
{
    VZLeakUtils::share()->addClass("MainCityUI2AnimationManager");
}

MainCityUI2AnimationManager::~MainCityUI2AnimationManager()
{
    // Needed for the case where init fails halfway: create then deletes the manager, and the
    // records read so far are released here.
    clear();
    VZLeakUtils::share()->removeClass("MainCityUI2AnimationManager");
}

bool MainCityUI2AnimationManager::init()
{
    rapidjson::Document document;
    if (!readJsonDocument(kFile, true, document) || !document.IsObject()) {
        Log::sharedLog()->logInfo(3, "MainCityUI2AnimationManager: %s is missing or no object", kFile);
        return false;
    }
    // Each key is tied to its target list by reference, so one loop fills all three. The walker
    // flag picks the class that reads the entry.
    const struct {
        const char* key;
        std::vector<MainCityUI2Animation*>& list;
        bool walker;
    } kinds[] = {{"bg_still", m_stills, false}, {"bg_move", m_walkers, true}, {"hero_pub", m_heroes, false}};
    for (const auto& kind : kinds) {
        const rapidjson::Value* entries = jsonArray(document, kind.key);
        // A key without an array leaves its list empty and is no failure, whereas a single
        // unreadable entry fails the whole load.
        if (!entries) {
            continue;
        }
        for (const rapidjson::Value& entry : entries->GetArray()) {
            MainCityUI2Animation* animation = kind.walker ? MainCityUI2AnimationMove::create(entry)
                                                          : MainCityUI2Animation::create(entry);
            if (!animation) {
                Log::sharedLog()->logInfo(3, "MainCityUI2AnimationManager: an entry of \"%s\" does not read", kind.key);
                return false;
            }
            // create returns an autoreleased record; this retain keeps it until clearArray
            // releases it.
            animation->retain();
            kind.list.push_back(animation);
        }
    }
    return true;
}

void MainCityUI2AnimationManager::placeArmature(engine::ui::ScrollView* scrollView, MainCityUI2Animation* animation)
{
    engine::Armature* armature = playingArmature(animation->getExportJson(), animation->getName());
    if (!armature) {
        return;
    }
    armature->setPosition(engine::Point(animation->getX(), animation->getY()));
    scrollView->getInnerContainer()->addChild(armature, animation->getZOrder());
}

bool MainCityUI2AnimationManager::createBgStill(engine::ui::ScrollView* scrollView)
{
    for (MainCityUI2Animation* still : m_stills) {
        placeArmature(scrollView, still);
    }
    return true;
}

bool MainCityUI2AnimationManager::createBgMove(engine::ui::ScrollView* scrollView)
{
    for (MainCityUI2Animation* animation : m_walkers) {
        // The cast holds because init fills m_walkers only with records made by
        // MainCityUI2AnimationMove::create.
        auto* walker = static_cast<MainCityUI2AnimationMove*>(animation);
        engine::Armature* armature = playingArmature(walker->getExportJson(), walker->getName());
        if (!armature) {
            // An armature that cannot be made costs only its own walker; the others are still
            // placed.
            continue;
        }
        engine::Sprite* sprite = engine::Sprite::create();
        // The armature stays at the sprite's origin. Position and mirroring are applied to the
        // sprite alone, so they do not mix with the armature's own animation.
        sprite->addChild(armature);
        moveAction(sprite, walker);
        scrollView->getInnerContainer()->addChild(sprite, walker->getZOrder());
    }
    return true;
}

bool MainCityUI2AnimationManager::createBgHero(engine::ui::ScrollView* scrollView)
{
    // Each call stores its choice, so calling this twice on one manager moves on to another hero
    // when there are several.
    const int index = getAnotherHero();
    if (index >= 0) {
        placeArmature(scrollView, m_heroes[static_cast<size_t>(index)]);
    }
    return true;
}

void MainCityUI2AnimationManager::clearArray(std::vector<MainCityUI2Animation*>& list)
{
    for (MainCityUI2Animation* animation : list) {
        animation->release();
    }
    // Emptying the list drops the released pointers, so the destructor can call clear again after
    // the city already did.
    list.clear();
}

void MainCityUI2AnimationManager::clear()
{
    clearArray(m_stills);
    clearArray(m_walkers);
    clearArray(m_heroes);
}

int MainCityUI2AnimationManager::getAnotherHero()
{
    const int count = static_cast<int>(m_heroes.size());
    if (count == 0) {
        return -1;
    }
    // Without a stored value hero 0 counts as the last one shown, so with two or more heroes the
    // very first pick is never hero 0.
    const int last = engine::UserDefault::getInstance()->getIntegerForKey(kHeroPubKey, 0);
    int choice = 0;
    // A stored index can lie outside the list, for instance when the file now has fewer heroes: 5
    // with three heroes gives 2, and a negative index gives 0.
    if (last < 0) {
        choice = 0;
    } else if (last > count - 1) {
        choice = count - 1;
    } else if (count > 1) {
        // With three heroes and 1 remembered, others holds 0 and 2, and the draw picks a position
        // in others, not a hero index.
        std::vector<int> others;
        for (int index = 0; index < count; ++index) {
            if (index != last) {
                others.push_back(index);
            }
        }
        choice = others[static_cast<size_t>(randomBetween(0, static_cast<int>(others.size()) - 1))];
    }
    engine::UserDefault::getInstance()->setIntegerForKey(kHeroPubKey, choice);
    return choice;
}

int MainCityUI2AnimationManager::randomFirstMoveDirection()
{
    return randomBetween(MainCityUI2AnimationMove::kFacingLeft, MainCityUI2AnimationMove::kFacingRight);
}

int MainCityUI2AnimationManager::randomFirstMoveStart(MainCityUI2AnimationMove* walker)
{
    // With x 100, width 400 and offset 50 the start lies between 150 and 450.
    const float x = static_cast<float>(walker->getX());
    return randomBetween(static_cast<int>(std::trunc(x + walker->getStartOffset())),
                         static_cast<int>(std::trunc(x + walker->getWidth() - walker->getStartOffset())));
}

void MainCityUI2AnimationManager::moveToPoint(engine::Node* sprite)
{
    // Negating the scale mirrors whatever way the figure faces now, so two calls restore it. The
    // method is static so that the flip action needs no manager.
    sprite->setScaleX(-sprite->getScaleX());
}

void MainCityUI2AnimationManager::moveAction(engine::Sprite* sprite, MainCityUI2AnimationMove* walker)
{
    const int direction = randomFirstMoveDirection();
    const float y = static_cast<float>(walker->getY());
    const float left = static_cast<float>(walker->getX());
    const float right = left + static_cast<float>(walker->getWidth());
    const engine::Point start(static_cast<float>(randomFirstMoveStart(walker)), y);
    sprite->setPosition(start);
    // The drawing is mirrored only when it faces the other way: a figure drawn leftward (1) that
    // sets out rightward (2) starts with scale -1.
    if (direction != walker->getDirection()) {
        sprite->setScaleX(-1);
    }
    const bool rightward = direction == MainCityUI2AnimationMove::kFacingRight;
    // first is the end the walker heads for at the start, second the opposite one. Leaving
    // rightward from 300 on a street from 100 to 500, first is 500 and second is 100.
    const engine::Point first(rightward ? right : left, y);
    const engine::Point second(rightward ? left : right, y);
    // Divisor of all three durations below; MainCityUI2AnimationMove::init rejects a speed of 0 or
    // less.
    const float speed = walker->getSpeed();
    // The manager is gone long before the walk ends.
    auto flip = [](engine::Node* node) { moveToPoint(node); };
    // One round trip, beginning and ending at first. Distance over speed keeps the pace even: 400
    // units at speed 50 take 8 seconds each way. The two flips cancel out, so every repetition
    // begins with the same position and facing.
    auto* patrol = engine::Sequence::create({engine::MoveTo::create(std::fabs(second.x - first.x) / speed, second),
                                             engine::CallFuncN::create(flip),
                                             engine::MoveTo::create(std::fabs(first.x - second.x) / speed, first),
                                             engine::CallFuncN::create(flip)});
    // The way from the random start to first is usually shorter than the street, so it runs once
    // ahead of the patrol with its own duration: from 300 to 500 at speed 50 it takes 4 seconds.
    // The flip after it turns the figure towards second, as the patrol expects.
    sprite->runAction(engine::Sequence::create({engine::MoveTo::create(std::fabs(first.x - start.x) / speed, first),
                                                engine::CallFuncN::create(flip),
                                                engine::Repeat::create(patrol, kPatrols)}));
}
