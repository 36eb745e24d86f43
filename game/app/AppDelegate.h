#pragma once

#include "engine/base/Size.h"
#include "engine/platform/Application.h"

#include <string>
#include <vector>

// The game's application delegate: launches the intro and handles the host's pause and resume.
class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The 960x640 stage widened along one axis to the window's aspect ratio.
    static engine::Size designSizeFor(float width, float height);
    // The resource search paths, in lookup order.
    static const std::vector<std::string>& searchPaths();
};
