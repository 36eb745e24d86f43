/*
 * Writes heroes as text by passing each through getHeroString, whose empty result for a missing
 * player or role makes such heroes vanish from a list.
 */
#include "game/data/heroes/EventDetails.h"

#include "game/data/hub/DataManager.h"
#include "game/data/hub/PlayerData.h"
#include "game/data/hub/RoleData.h"
#include "game/data/hub/UserData.h"

std::string getHeroString(PlayerData* player)
{
    RoleData* role = player ? player->getRoleData() : nullptr;
    if (!role) {
        return "";
    }
    // Hero "7" at level 12 with 340 experience gives "7,12,340;", and the closing ";" lets the
    // callers append without a separator.
    return role->getRoleID() + "," + std::to_string(role->getLV()) + "," + std::to_string(role->getExp()) + ";";
}

std::string getHerosString(const std::vector<std::string>& heroIds)
{
    std::string text;
    for (const std::string& id : heroIds) {
        text += getHeroString(DataManager::shareDataManager()->getPlayerDataByID(id));
    }
    return text;
}

std::string getAllHerosString()
{
    std::string text;
    for (engine::Ref* object : *DataManager::shareDataManager()->getUserData()->getPlayers()) {
        text += getHeroString(static_cast<PlayerData*>(object));
    }
    return text;
}
