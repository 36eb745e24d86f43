/*
 * Supplies the save with monster attributes and mission chapters through two functions that look
 * the records up on each call. install() fills only empty hooks, so calling it again changes
 * nothing.
 */
#include "game/data/RecordSaveHooks.h"

#include "engine/base/Array.h"
#include "game/data/SaveHooks.h"
#include "game/data/VZMissionChapterItemData.h"
#include "game/data/VZMissionChaptersData.h"
#include "game/data/VZMonsterData.h"

namespace {

std::string monsterAttribute(const std::string& roleId)
{
    VZMonsterData* monster = VZMonsterData::create();
    monster->initWith(roleId);
    return monster->getAttribute();
}

std::vector<SaveHooks::Chapter> currentChapters()
{
    std::vector<SaveHooks::Chapter> chapters;
    // Without chapter data the list stays empty.
    if (const VZMissionChaptersData* data = VZMissionChaptersData::create(-1)) {
        for (engine::Ref* object : *data->getArrayChapters()) {
            // The cast is unchecked: the array must hold only chapter items.
            const VZMissionChapterItemData* chapter = static_cast<VZMissionChapterItemData*>(object);
            chapters.emplace_back(chapter->getID(), chapter->getMissions());
        }
    }
    return chapters;
}

} // namespace

void RecordSaveHooks::install()
{
    SaveHooks& hooks = SaveHooks::shared();
    if (!hooks.monsterAttribute) {
        hooks.monsterAttribute = monsterAttribute;
    }
    if (!hooks.currentChapters) {
        hooks.currentChapters = currentChapters;
    }
}
