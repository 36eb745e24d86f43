#pragma once

#include <string>

// Temporary stand-in until the tower modes exist: of a tower mode's fixed table record only
// the name of its monster-group table.
class EndlessTable {
public:
    EndlessTable(int mode, const std::string& groupTable) : m_mode(mode), m_groupTable(groupTable) {}

    int getMode() const { return m_mode; }
    const std::string& getGroupTable() const { return m_groupTable; }

private:
    int m_mode;
    std::string m_groupTable;
};

// The record of mode 5 (endless tower) or 6 (season tower); none for other modes.
const EndlessTable* getEndlessTable(int mode);
