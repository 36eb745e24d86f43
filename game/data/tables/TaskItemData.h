/*
 * Declares the task record that TaskData fills from a row and searches by ID.
 */
#pragma once

#include "game/common/DataProperty.h"

#include <string>

// One daily task of "tasks" (every column read).
class TaskItemData : public engine::Ref {
public:
    static TaskItemData* create();
    virtual bool init();

    QV_PROPERTY(std::string, ID)
    QV_PROPERTY(std::string, TaskMsg)
    QV_PROPERTY(int, Requirement)
    QV_PROPERTY(int, Amount)
    QV_PROPERTY(int, Label)
    QV_PROPERTY(int, Type)
    QV_PROPERTY(int, Quantity)
    QV_PROPERTY(std::string, Duplicate)
    QV_PROPERTY(std::string, Icon)
    QV_PROPERTY(std::string, Name)

public:
    // Starts on the ID cell, not on a key before it, and ends on the next row.
    void initWith(char** cells, int& column);

    TaskItemData();
};
