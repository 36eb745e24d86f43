#pragma once

#include "game/common/DataProperty.h"
#include "game/data/battle/VZBaseData.h"
#include "game/data/battle/VZMonsterResData.h"

#include <string>
#include <vector>

// One fighting role as the battle creates it (table "monster"), with the resources it needs:
// preLoadResData queues its sprite sheets on the open loading screen and registers its
// animation data; loadResDataNow registers the same and loads the sheets at once, for a role
// that joins a battle already loaded; unloadData gives the sheets back.
class VZMonsterData : public VZBaseData {
public:
    static VZMonsterData* create();
    virtual bool init();

    void unloadData() override;

    QV_PROPERTY(float, RoleScale)
    QV_PROPERTY(std::string, ID)
    QV_PROPERTY(std::string, ResID)
    QV_PROPERTY(int, AI)
    QV_PROPERTY(std::string, Attribute)
    QV_PROPERTY(int, Drop)
    QV_PROPERTY(int, PosX)
    QV_PROPERTY(int, PosY)
    QV_PROPERTY_RETAIN(VZMonsterResData, MonsterResData)
    QV_PROPERTY(int, AttrLV)
    QV_PROPERTY(int, PaBody)
    QV_PROPERTY(int, EnemyType)
    QV_PROPERTY(bool, MissionLoad)

public:
    void initWith(const std::string& monsterId);
    void preLoadResData();
    void loadResDataNow();
    void MissionLoadResData();

    // The texture keys the last preload queued or loaded (what unloadData removes).
    const std::vector<std::string>& getQueuedSheets() const { return m_queuedSheets; }

    VZMonsterData();
    ~VZMonsterData() override;

private:
    // Registers the animation data and the role records; the sheets the role draws from.
    std::vector<std::string> registerResData();
    void registerFiles(const std::vector<std::string>& files);
    void queueSheets(const std::vector<std::string>& sheets);

    std::vector<std::string> m_queuedSheets;
};
