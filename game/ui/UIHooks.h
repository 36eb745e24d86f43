#pragma once

#include <functional>
#include <string>

class UIObject;

// Temporary: calls the registry makes into the host facade, the arena and the main city, which
// are built later. Each fills its hook when it lands (then the registry calls it directly); an
// empty hook answers as a signed-out player with a locked arena.
struct UIHooks {
    static UIHooks& shared();

    // InterfaceManager::getToken: the sign-in token, empty when signed out.
    std::function<std::string()> getToken;
    // InterfaceManager::gotoLogin(show, from): asks the host for a sign-in.
    std::function<void(bool show, const std::string& from)> gotoLogin;
    // ArenaManager::getInstance()->startArenaMain(): true once the arena's first request went.
    std::function<bool()> startArenaMain;
    // MainCityUI2::setMainSceneBtnTouch on the screen of the city's wrapper (UI 1).
    std::function<void(UIObject* city, bool touch)> setMainSceneBtnTouch;
};
