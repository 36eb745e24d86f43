/*
 * Loads the chapters of one mission type by joining the chapter and mode tables. create(type) runs
 * init, which resolves the type, runs the query and lets each VZMissionChapterItemData read its
 * own four cells before joining the array.
 */
#include "game/data/missions/VZMissionChaptersData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/hub/DataManager.h"
#include "game/data/StaticTable.h"
#include "game/data/missions/VZMissionChapterItemData.h"

#include <string>

namespace {

const int kColumns = 4;

// A chapter belongs to a mode when its id is an inner, the last, the first or the only entry
// of the mode's ";"-list.
std::string chapterQuery(int type)
{
    // The semicolons keep ids whole. In the list "1;12;3", chapter 1 matches as first, 12 as inner
    // and 3 as last entry, while chapter 2 matches nothing although 12 contains its digit.
    return "select mission_chapters.id,mission_chapters.name,mission_chapters.mission,"
           "mission_chapters.dropTips from mission_chapters,mission_mode where mission_mode.type == " +
        std::to_string(type) +
        " and (mission_mode.chapter LIKE '%;'||mission_chapters.id||';%' or mission_mode.chapter "
        "LIKE '%;'||mission_chapters.id or mission_mode.chapter LIKE  mission_chapters.id||';%' "
        "or mission_chapters.id == mission_mode.chapter)";
}

} // namespace

VZMissionChaptersData::VZMissionChaptersData() : m_ArrayChapters(nullptr), m_ownedChapters(nullptr)
{
    engine::assignRetained(m_ownedChapters, engine::Array::create());
    m_ArrayChapters = m_ownedChapters;
    VZLeakUtils::share()->addClass("VZMissionChaptersData");
}

VZMissionChaptersData::~VZMissionChaptersData()
{
    m_ownedChapters->release();
    VZLeakUtils::share()->removeClass("VZMissionChaptersData");
}

VZMissionChaptersData* VZMissionChaptersData::create(int type)
{
    return engine::createWithInit<VZMissionChaptersData>(type);
}

bool VZMissionChaptersData::init(int type)
{
    if (type == -1) {
        type = DataManager::shareDataManager()->getCurrentMissionType();
    }
    StaticTable rows(chapterQuery(type));
    rows.forEachRow(0, kColumns, [this](char** cells, int& cursor) {
        VZMissionChapterItemData* chapter = VZMissionChapterItemData::create();
        chapter->initWith(cells, cursor);
        m_ArrayChapters->addObject(chapter);
    });
    // An empty list fails the init, which is why create() gives none for a mode without chapters.
    return m_ArrayChapters->count() > 0;
}
