/*
 * Adds the patrol values to the base record: street width, speed, start offset and drawn facing.
 * The manager turns them into the walker's actions.
 */
#include "game/city/MainCityUI2AnimationMove.h"

#include "game/common/Log.h"
#include "game/common/VZLeakUtils.h"

MainCityUI2AnimationMove* MainCityUI2AnimationMove::create(const rapidjson::Value& value)
{
    auto* walker = new MainCityUI2AnimationMove();
    if (!walker->init(value)) {
        delete walker;
        return nullptr;
    }
    walker->autorelease();
    return walker;
}

MainCityUI2AnimationMove::MainCityUI2AnimationMove()
{
    VZLeakUtils::share()->addClass("MainCityUI2AnimationMove");
}

MainCityUI2AnimationMove::~MainCityUI2AnimationMove()
{
    VZLeakUtils::share()->removeClass("MainCityUI2AnimationMove");
}

bool MainCityUI2AnimationMove::init(const rapidjson::Value& value)
{
    // The base part is read first, so the message below can already name the walker.
    if (!MainCityUI2Animation::init(value) || !readInt(value, "width", m_width) ||
        !readFloat(value, "speed", m_speed) || !readFloat(value, "start_offset", m_startOffset) ||
        !readInt(value, "ani_move_dir", m_direction)) {
        return false;
    }
    // The manager divides distances by the speed to get durations, so 0 must not get through, and
    // a negative speed would give negative times.
    if (m_speed <= 0) {
        Log::sharedLog()->logInfo(3, "MainCityUI2AnimationMove: walker %s has speed %f and would never arrive",
                                  getName().c_str(), m_speed);
        return false;
    }
    return true;
}
