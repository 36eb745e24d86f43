#pragma once

#include <map>
#include <string>

class VZMissionData;
class VZMonsterGroupData;

// Every role one battle of a mission places (the monsters of its trigger waves and its
// obstacles) and the most of each item those roles can drop. The co-op client holds the host's
// announcements and loot to it: the host's battle can place and drop no more.
class MissionRoster {
public:
    // Empty without a mission.
    explicit MissionRoster(const VZMissionData* mission);

    // How many roles of the monster id the battle places; 0 for one it never places.
    int placed(const std::string& monsterId) const;
    // How many roles the battle places in all.
    int total() const { return m_total; }
    // The most of the item all those roles drop: coins at the top of every coin roll, and every
    // item of each of their drop rows once per role.
    long long dropLimit(int itemId) const;

private:
    void place(const VZMissionData* mission, const VZMonsterGroupData* group);
    void addDrops(const VZMissionData* mission, const std::string& monsterId, int count);

    std::map<std::string, int> m_placed;
    std::map<int, long long> m_dropLimits;
    int m_total = 0;
};
