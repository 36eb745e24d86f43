#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Armature;
class Node;
class Sprite;
namespace ui {
class ScrollView;
}
}

class MainCityUI2Animation;
class MainCityUI2AnimationMove;

// Decorates the main city from "data/main_city_ani.txt" (scrambled): still armatures, walkers
// patrolling the street and one hero in front of the pub, a different one on each build. The
// city uses it once while it is built and then clears it; the placed nodes stay in the city.
class MainCityUI2AnimationManager : public engine::Ref {
public:
    static const char* const kHeroPubKey;

    // Nothing when the file is missing, does not parse or one of its entries does not read.
    static MainCityUI2AnimationManager* create();

    MainCityUI2AnimationManager();
    ~MainCityUI2AnimationManager() override;
    virtual bool init();

    bool createBgStill(engine::ui::ScrollView* scrollView);
    bool createBgMove(engine::ui::ScrollView* scrollView);
    bool createBgHero(engine::ui::ScrollView* scrollView);
    void clear();

    // The pub hero to show: never the one remembered under kHeroPubKey when there are two or
    // more; remembers the choice. -1 without pub heroes.
    int getAnotherHero();

    void moveAction(engine::Sprite* sprite, MainCityUI2AnimationMove* walker);
    // 1 leftward, 2 rightward.
    int randomFirstMoveDirection();
    int randomFirstMoveStart(MainCityUI2AnimationMove* walker);
    // Turns the figure round at the end of a stretch.
    static void moveToPoint(engine::Node* sprite);

    // The armature of a freshly reloaded file (so that new data wins), named after it and playing
    // its first movement; nothing when the file has no armature of that name.
    static engine::Armature* playingArmature(const std::string& exportJson, const std::string& name);

    size_t getStillCount() const { return m_stills.size(); }
    size_t getWalkerCount() const { return m_walkers.size(); }
    size_t getHeroCount() const { return m_heroes.size(); }

private:
    static void placeArmature(engine::ui::ScrollView* scrollView, MainCityUI2Animation* animation);
    void clearArray(std::vector<MainCityUI2Animation*>& list);

    std::vector<MainCityUI2Animation*> m_stills;
    std::vector<MainCityUI2Animation*> m_walkers;
    std::vector<MainCityUI2Animation*> m_heroes;
};
