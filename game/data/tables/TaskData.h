#pragma once

#include "engine/base/Array.h"
#include "game/common/DataProperty.h"
#include "game/data/tables/TaskItemData.h"

#include <string>

// The daily task catalogue, in table order.
class TaskData : public engine::Ref {
public:
    static TaskData* create();
    virtual bool init();

    QV_PROPERTY_RETAIN(engine::Array, ArrayTaskData)

public:
    // The first task whose ID equals the id exactly, or none.
    TaskItemData* getTaskDataWithID(const std::string& taskId) const;

    TaskData();
    ~TaskData() override;
};
