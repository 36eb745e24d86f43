/*
 * Builds the small value record on the heap, hands it out autoreleased and keeps its leak-counter
 * entry paired across constructor and destructor.
 */
#include "game/heroes/screens/ObjectData.h"

#include "game/common/VZLeakUtils.h"

ObjectData* ObjectData::create(int first, int second, const std::string& third, const std::string& fourth, float fifth,
                               float sixth)
{
    // The constructor is private, so objects come from here; a caller that keeps one past the
    // current pool must retain it.
    auto* data = new ObjectData(first, second, third, fourth, fifth, sixth);
    data->autorelease();
    return data;
}

ObjectData::ObjectData(int first, int second, const std::string& third, const std::string& fourth, float fifth,
                       float sixth)
    : m_first(first), m_second(second), m_third(third), m_fourth(fourth), m_fifth(fifth), m_sixth(sixth)
{
    VZLeakUtils::share()->addClass("ObjectData");
}

ObjectData::~ObjectData()
{
    VZLeakUtils::share()->removeClass("ObjectData");
}
