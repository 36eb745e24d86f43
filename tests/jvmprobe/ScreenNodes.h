#pragma once

// How the probes find an open screen and the nodes it shows, and hand a point to Java.
#include "engine/base/Point.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/UIObject.h"

#include <jni.h>

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace jvmprobe {

// The open screen of the UI id, when it is of that class.
template <typename Screen>
Screen* openScreen(int id)
{
    return screenOf<Screen>(UIManager::shareManager()->getUIObject(id));
}

// A Java float[2] of the point.
jfloatArray pointArray(JNIEnv* env, const engine::Point& at);

// The node and every parent are visible.
bool shown(const engine::Node* node);

// The world centre of the node, (-1, -1) for none.
engine::Point centreOf(const engine::Node* node);

// A Java float[2] of a world point of the node, which becomes the widget that the next checked
// tap or press at that point aims at (jvmsupport.Sight); no aim without a node.
jfloatArray aimAt(JNIEnv* env, engine::Node* node, const engine::Point& at);
// The same at the node's centre; (-1, -1) for none.
jfloatArray aimAt(JNIEnv* env, engine::Node* node);
// The same for a widget whose touches pass the layers between first (the tutorial's overlays
// over a highlighted widget), which may take the touch in its stead.
jfloatArray aimThrough(JNIEnv* env, engine::Node* node, const engine::Point& at, const std::vector<engine::Node*>& between);
// The same for a point where nothing can be aimed at, saying why a tap there fails.
jfloatArray aimNowhere(JNIEnv* env, const engine::Point& at, const std::string& why);

} // namespace jvmprobe
