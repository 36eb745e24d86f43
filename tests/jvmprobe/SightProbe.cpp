// Test-only entry points of the JVM tests' checked taps (class jvmsupport.Sight): a probe that
// hands Java a widget's place aims at that widget, and a tap or press there is then checked as a
// player would meet it (tests/support/PlayerTap): the widget seen on top, the touch reaching it.
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/TouchDelegate.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Node.h"
#include "tests/jvmprobe/ScreenNodes.h"
#include "tests/support/PlayerTap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::JniHelper;
using qvtest::PlayerTap;

namespace {

// What the last probe aimed at: the widget (retained), the point handed to Java in its own space
// and in the world, the layers a touch may go to on its way to it (retained), or why nothing
// could be aimed at.
struct Aim {
    engine::Node* widget = nullptr;
    engine::Point local;
    engine::Point world;
    std::vector<engine::Node*> between;
    std::string why = "no probe named a widget to tap";
};

Aim& aim()
{
    static Aim current;
    return current;
}

void retain(engine::Node* node)
{
    if (node) {
        node->retain();
    }
}

void release(engine::Node* node)
{
    if (node) {
        node->release();
    }
}

void remember(engine::Node* widget, const engine::Point& at, const std::string& why,
    const std::vector<engine::Node*>& between = {})
{
    Aim& current = aim();
    retain(widget);
    std::for_each(between.begin(), between.end(), retain);
    release(current.widget);
    std::for_each(current.between.begin(), current.between.end(), release);
    current.widget = widget;
    current.between = between;
    current.world = at;
    current.local = widget ? widget->convertToNodeSpace(at) : at;
    current.why = why;
}

std::string pointText(float x, float y)
{
    return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
}

// The aimed widget, still where it was aimed at, is what a tap at (x, y) means.
std::string aimProblem(float x, float y)
{
    const Aim& current = aim();
    const engine::Point at(x, y);
    if (!current.widget) {
        return "a tap at " + pointText(x, y) + " names no widget: " + current.why;
    }
    if (std::fabs(current.world.x - x) > 0.5f || std::fabs(current.world.y - y) > 0.5f) {
        return "a tap at " + pointText(x, y) + " is not where the last probe named " +
            PlayerTap::describe(current.widget) + " (" + pointText(current.world.x, current.world.y) + ")";
    }
    const engine::Point now = current.widget->convertToWorldSpace(current.local);
    if (std::fabs(now.x - x) > 1 || std::fabs(now.y - y) > 1) {
        return PlayerTap::describe(current.widget) + " moved from " + pointText(x, y) + " to " +
            pointText(now.x, now.y) + " since a probe named it";
    }
    return "";
}

jstring text(const std::string& value)
{
    return JniHelper::string2jstring(value);
}

// A touch taken by a layer it passes on its way to the widget (the tutorial's overlays over a
// highlighted widget) reached what the player aimed at.
bool takenOnTheWay()
{
    for (engine::TouchDelegate* taker : engine::Director::getInstance()->getTouchDispatcher()->getLastTouchTakers()) {
        auto* node = dynamic_cast<engine::Node*>(taker);
        for (engine::Node* layer : aim().between) {
            if (node == layer) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

namespace jvmprobe {

jfloatArray aimAt(JNIEnv* env, engine::Node* node, const engine::Point& at)
{
    remember(node, at, node ? "" : "the probe found no widget");
    return pointArray(env, at);
}

jfloatArray aimAt(JNIEnv* env, engine::Node* node)
{
    return aimAt(env, node, node ? centreOf(node) : engine::Point(-1, -1));
}

jfloatArray aimThrough(JNIEnv* env, engine::Node* node, const engine::Point& at, const std::vector<engine::Node*>& between)
{
    remember(node, at, node ? "" : "the probe found no widget", between);
    return pointArray(env, at);
}

jfloatArray aimNowhere(JNIEnv* env, const engine::Point& at, const std::string& why)
{
    remember(nullptr, at, why);
    return pointArray(env, at);
}

} // namespace jvmprobe

extern "C" {

// Before a checked tap or press at (x, y): "" when the last probe's widget is there and the frame
// drawn now shows it on top, else why a player could not see it there.
JNIEXPORT jstring JNICALL Java_jvmsupport_Sight_seen(JNIEnv*, jclass, jfloat x, jfloat y)
{
    const std::string problem = aimProblem(x, y);
    return text(problem.empty() ? PlayerTap::hiddenAt(aim().widget, engine::Point(x, y)) : problem);
}

// After the finger went down at (x, y): "" when the touch reached the aimed widget or its
// screen (which handed it to the widget), or a layer it passes on its way there.
JNIEXPORT jstring JNICALL Java_jvmsupport_Sight_reached(JNIEnv*, jclass, jint finger, jfloat x, jfloat y)
{
    engine::Node* widget = aim().widget;
    if (!widget) {
        return text("no widget was aimed at");
    }
    return text(takenOnTheWay() ? "" : PlayerTap::missedAt(widget, engine::Point(x, y), finger));
}

JNIEXPORT jboolean JNICALL Java_jvmsupport_Sight_touchesOn(JNIEnv*, jclass)
{
    return engine::Director::getInstance()->getTouchDispatcher()->isDispatchEvents() ? JNI_TRUE : JNI_FALSE;
}

} // extern "C"
