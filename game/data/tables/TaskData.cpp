/*
 * Loads the tasks table into an array in row order and finds a task by its text ID.
 */
#include "game/data/tables/TaskData.h"

#include "game/common/VZLeakUtils.h"
#include "game/data/StaticTable.h"

namespace {

// Equals the ten cells TaskItemData::initWith() consumes; this table has no separate key cell to
// skip.
const int kColumns = 10;

} // namespace

TaskData::TaskData() : m_ArrayTaskData(nullptr)
{
    setArrayTaskData(engine::Array::create());
    VZLeakUtils::share()->addClass("TaskData");
}

TaskData::~TaskData()
{
    setArrayTaskData(nullptr);
    VZLeakUtils::share()->removeClass("TaskData");
}

TaskData* TaskData::create()
{
    return engine::createWithInit<TaskData>();
}

bool TaskData::init()
{
    StaticTable table("select * from tasks");
    table.forEachRow(2, kColumns, [this](char** cells, int& cursor) {
        TaskItemData* task = TaskItemData::create();
        task->initWith(cells, cursor);
        m_ArrayTaskData->addObject(task);
    });
    return true;
}

// Searches from the front, so the first of any duplicate IDs is returned. The task stays owned by
// the array, and the result is null for an unknown ID.
TaskItemData* TaskData::getTaskDataWithID(const std::string& taskId) const
{
    for (engine::Ref* object : *m_ArrayTaskData) {
        TaskItemData* task = static_cast<TaskItemData*>(object);
        if (task->getID() == taskId) {
            return task;
        }
    }
    return nullptr;
}
