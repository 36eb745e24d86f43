// Test-only entry points of the JVM tests' class InputProbe: a fixture screen that replaces the
// game's scene, fills the window with one colour and records every touch it gets in design
// points, with the frame it came before.
#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "tests/jvmprobe/TouchPhases.h"

#include <cstdio>
#include <string>

namespace {

std::string g_touches;

class TouchFixture : public TouchPhases<engine::LayerColor> {
public:
    static TouchFixture* create()
    {
        auto* layer = new TouchFixture();
        if (layer->initWithColor(engine::Color4B{0, 0, 0, 255})) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }

private:
    // "began 3 480.0,320.0 @12;": phase, finger, design point, the director's frame count.
    void record(const char* phase, engine::Touch* touch) override
    {
        char line[128];
        std::snprintf(line, sizeof line, "%s %d %.1f,%.1f @%u;", phase, touch->getID(), touch->getLocation().x,
            touch->getLocation().y, engine::Director::getInstance()->getTotalFrames());
        g_touches += line;
    }
};

TouchFixture* g_fixture = nullptr;

} // namespace

extern "C" {

JNIEXPORT void JNICALL Java_InputProbe_showTouchFixture(JNIEnv*, jclass)
{
    engine::Scene* scene = engine::Scene::create();
    g_fixture = TouchFixture::create();
    g_fixture->setTouchEnabled(true);
    scene->addChild(g_fixture);
    engine::Director::getInstance()->replaceScene(scene);
}

JNIEXPORT jstring JNICALL Java_InputProbe_touchLog(JNIEnv*, jclass)
{
    return engine::JniHelper::string2jstring(g_touches);
}

JNIEXPORT void JNICALL Java_InputProbe_fillFixture(JNIEnv*, jclass, jint red, jint green, jint blue)
{
    if (g_fixture) {
        g_fixture->setColor(engine::Color3B{static_cast<uint8_t>(red), static_cast<uint8_t>(green),
            static_cast<uint8_t>(blue)});
    }
}

} // extern "C"
