#pragma once

#include "engine/platform/DeviceLanguage.h"

namespace engine {

// Base of the game's application delegate. The one instance registers itself on construction;
// the host's glue runs it once a surface exists and forwards pause and resume to it.
class Application {
public:
    static Application* getInstance();

    virtual ~Application();

    // Called once by run(); false means the launch failed.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The host's back key; true when it was handled.
    virtual bool applicationDidPressBackKey() { return false; }

    // The host drives the frames, so running is launching.
    bool run();

    LanguageType getCurrentLanguage() const { return DeviceLanguage::current(); }

protected:
    Application();

private:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

} // namespace engine
