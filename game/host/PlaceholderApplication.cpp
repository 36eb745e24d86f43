/*
 * Brings the engine up in a fixed sequence, frame interval, design resolution and then the first
 * scene, so the scene is created with the stage already set. Later the platform's background and
 * foreground callbacks stop and restart the animation.
 */
#include "game/host/PlaceholderApplication.h"

#include "engine/core/Director.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Scene.h"
#include "game/app/VZLeakUtils.h"

PlaceholderApplication::PlaceholderApplication()
{
    VZLeakUtils::share()->addClass("PlaceholderApplication");
}

PlaceholderApplication::~PlaceholderApplication()
{
    VZLeakUtils::share()->removeClass("PlaceholderApplication");
}

bool PlaceholderApplication::applicationDidFinishLaunching()
{
    engine::Director* director = engine::Director::getInstance();
    // The interval is in seconds, about 0.033; the floating-point 1.0 matters, as 1 / 30 in
    // integers would be 0.
    director->setAnimationInterval(1.0 / 30);
    engine::GLView::getInstance()->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::ShowAll);
    director->runWithScene(engine::Scene::create());
    return true;
}

void PlaceholderApplication::applicationDidEnterBackground()
{
    engine::Director::getInstance()->stopAnimation();
}

void PlaceholderApplication::applicationWillEnterForeground()
{
    engine::Director::getInstance()->startAnimation();
}
