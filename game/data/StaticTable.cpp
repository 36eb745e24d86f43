#include "game/data/StaticTable.h"

#include "game/data/DataManager.h"

StaticTable::StaticTable(const std::string& sql) : SqlTable(DataManager::shareDataManager()->getGameInfoDB(), sql)
{
}
