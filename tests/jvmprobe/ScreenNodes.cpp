/*
 * Copies points into new Java arrays and forwards node queries to PlayerTap; only centreOf answers
 * for a null node itself.
 */
#include "tests/jvmprobe/ScreenNodes.h"

#include "engine/scene/Node.h"
#include "tests/support/PlayerTap.h"

namespace jvmprobe {

jfloatArray pointArray(JNIEnv* env, const engine::Point& at)
{
    jfloatArray array = env->NewFloatArray(2);
    // Java reads x at index 0, y at index 1.
    const jfloat values[2] = {at.x, at.y};
    env->SetFloatArrayRegion(array, 0, 2, values);
    return array;
}

bool shown(const engine::Node* node)
{
    return qvtest::PlayerTap::shown(node);
}

engine::Point centreOf(const engine::Node* node)
{
    return node ? qvtest::PlayerTap::centreOf(node) : engine::Point(-1, -1);
}

} // namespace jvmprobe
