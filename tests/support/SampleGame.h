#pragma once

#include "engine/assets/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "game/app/AppDelegate.h"
#include "game/app/HookConnections.h"

#include <string>

namespace qvtest {

// The sample package with its search paths and a writable directory.
inline void useSamplePackage(const std::string& writable)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackageRoot(QV_PACKAGE_DIR);
    files->setWritablePath(writable);
    files->setSearchPaths(AppDelegate::searchPaths());
}

// Every hook of the game but the host facade's.
inline void connectGameHooks()
{
    HookConnections::connectData();
    HookConnections::connectUI();
    HookConnections::connectBattle();
    HookConnections::connectCity();
    HookConnections::connectShop();
    HookConnections::connectModes();
    HookConnections::connectApp();
    HookConnections::connectHeroes();
}

// The game's hooks, the sample package with a writable directory, and a returning player with a
// restored save: the run starts in the city and no tutorial steers the battles. Before the root
// scene is made.
inline void prepareSampleGame(const std::string& writable)
{
    connectGameHooks();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setPackageRoot(QV_PACKAGE_DIR);
    files->setWritablePath(writable);
    for (const std::string& path : AppDelegate::searchPaths()) {
        files->addSearchPath(path);
    }
    engine::UserDefault::getInstance()->setIntegerForKey("USER_DEFUALT_KEY_USER_TYPE", 3);
    engine::UserDefault::getInstance()->setIntegerForKey("is_restore", 1);
}

} // namespace qvtest
