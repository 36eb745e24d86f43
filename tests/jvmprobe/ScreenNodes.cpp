#include "tests/jvmprobe/ScreenNodes.h"

#include "engine/scene/Node.h"

namespace jvmprobe {

jfloatArray pointArray(JNIEnv* env, const engine::Point& at)
{
    jfloatArray array = env->NewFloatArray(2);
    const jfloat values[2] = {at.x, at.y};
    env->SetFloatArrayRegion(array, 0, 2, values);
    return array;
}

bool shown(const engine::Node* node)
{
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

engine::Point centreOf(const engine::Node* node)
{
    if (!node) {
        return engine::Point(-1, -1);
    }
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

} // namespace jvmprobe
