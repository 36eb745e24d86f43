#pragma once

#include "engine/platform/Application.h"

// Temporary: runs an empty scene at 30 frames per second on the 960x640 stage until the game's
// own application delegate and start-up replace it.
class PlaceholderApplication : public engine::Application {
public:
    PlaceholderApplication();
    ~PlaceholderApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
