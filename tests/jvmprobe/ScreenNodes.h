#pragma once

// How the probes find an open screen and the nodes it shows, and hand a point to Java.
#include "engine/base/Point.h"
#include "game/ui/UIManager.h"
#include "game/ui/UIObject.h"

#include <jni.h>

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

} // namespace jvmprobe
