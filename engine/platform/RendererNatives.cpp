// JNI entry points of the engine's Java glue class com.hollimar.engine.GameRenderer.
#include "engine/platform/JniHelper.h"
#include "engine/platform/RendererGlue.h"

#include <algorithm>
#include <vector>

using engine::RendererGlue;

namespace {

// Moves and cancels come as parallel arrays, one entry per finger down.
void forEachTouch(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys,
    void (*handle)(int, float, float))
{
    // A missing array means there is nothing to report. The check comes first because
    // GetArrayLength needs a real array.
    if (!ids || !xs || !ys) {
        return;
    }
    // The shortest array sets the count: with 3 ids, 2 x values and 3 y values, two touches are
    // handled. This also keeps the region copies below within bounds.
    const jsize count = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    std::vector<jint> idValues(static_cast<size_t>(count));
    std::vector<jfloat> xValues(idValues.size());
    std::vector<jfloat> yValues(idValues.size());
    // The values are copied out before the first handler runs, so no array elements stay pinned or
    // need releasing while engine code executes.
    env->GetIntArrayRegion(ids, 0, count, idValues.data());
    env->GetFloatArrayRegion(xs, 0, count, xValues.data());
    env->GetFloatArrayRegion(ys, 0, count, yValues.data());
    for (jsize i = 0; i < count; ++i) {
        handle(idValues[i], xValues[i], yValues[i]);
    }
}

} // namespace

extern "C" {

// The VM finds these functions by their exported names, built from package, class and method.
// Renaming the Java class or a method means renaming the function here too. A null string arrives
// in setPaths as an empty text.
JNIEXPORT void JNICALL Java_com_hollimar_engine_GameRenderer_nativeSetPaths(
    JNIEnv*, jclass, jstring packageRoot, jstring writableDirectory)
{
    RendererGlue::setPaths(engine::JniHelper::jstring2string(packageRoot),
        engine::JniHelper::jstring2string(writableDirectory));
}

// Called for each surface the host creates; initialise itself tells the first call from a
// recreated surface.
JNIEXPORT void JNICALL Java_com_hollimar_engine_GameRenderer_nativeInit(
    JNIEnv*, jclass, jint width, jint height)
{
    RendererGlue::initialise(width, height);
}

JNIEXPORT void JNICALL Java_com_hollimar_engine_GameRenderer_nativeRender(
    JNIEnv*, jclass, jfloat deltaSeconds)
{
    // A frame requested before nativeInit does nothing.
    RendererGlue::frame(deltaSeconds);
}

JNIEXPORT void JNICALL Java_com_hollimar_engine_GameRenderer_nativeTouchesBegin(
    JNIEnv*, jclass, jint id, jfloat x, jfloat y)
{
    // A finger going down or up comes alone with plain values, unlike moves and cancels, so no
    // arrays are unpacked here.
    RendererGlue::touchBegan(id, x, y);
}

JNIEXPORT void JNICALL Java_com_hollimar_engine_GameRenderer_nativeTouchesMove(
    JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys)
{
    // touchMoved is a static member, so its address is an ordinary function pointer that fits the
    // handle parameter. Fingers are passed on one by one, in array order.
    forEachTouch(env, ids, xs, ys, &RendererGlue::touchMoved);
}

JNIEXPORT void JNICALL Java_com_hollimar_engine_GameRenderer_nativeTouchesEnd(
    JNIEnv*, jclass, jint id, jfloat x, jfloat y)
{
    RendererGlue::touchEnded(id, x, y);
}

JNIEXPORT void JNICALL Java_com_hollimar_engine_GameRenderer_nativeTouchesCancel(
    JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys)
{
    forEachTouch(env, ids, xs, ys, &RendererGlue::touchCancelled);
}

JNIEXPORT void JNICALL Java_com_hollimar_engine_GameRenderer_nativeInsertText(
    JNIEnv*, jclass, jstring text)
{
    // The string is converted to standard UTF-8, so a character outside the basic plane arrives as
    // one four-byte sequence rather than two encoded surrogates.
    RendererGlue::insertText(engine::JniHelper::jstring2string(text));
}

JNIEXPORT void JNICALL Java_com_hollimar_engine_GameRenderer_nativeDeleteBackward(JNIEnv*, jclass)
{
    RendererGlue::deleteBackward();
}

JNIEXPORT void JNICALL Java_com_hollimar_engine_GameRenderer_nativeFinishInput(JNIEnv*, jclass)
{
    RendererGlue::finishInput();
}

JNIEXPORT jboolean JNICALL Java_com_hollimar_engine_GameRenderer_nativeKeyBack(JNIEnv*, jclass)
{
    // JNI_FALSE tells the host that the application did not use the key or is not running yet.
    return RendererGlue::backKey() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_hollimar_engine_GameRenderer_nativeOnPause(JNIEnv*, jclass)
{
    RendererGlue::pause();
}

JNIEXPORT void JNICALL Java_com_hollimar_engine_GameRenderer_nativeOnResume(JNIEnv*, jclass)
{
    RendererGlue::resume();
}

JNIEXPORT jboolean JNICALL Java_com_hollimar_engine_GameRenderer_nativeSaveScreenshot(
    JNIEnv*, jclass, jstring path)
{
    return RendererGlue::saveScreenshot(engine::JniHelper::jstring2string(path)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_hollimar_engine_GameRenderer_nativeShows(JNIEnv*, jclass, jstring kind)
{
    // Searches the scene as it is at the time of the call, so a host waiting for a screen has to
    // ask again after later frames.
    return RendererGlue::shows(engine::JniHelper::jstring2string(kind)) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_hollimar_engine_GameRenderer_nativeCopyFrame(
    JNIEnv* env, jclass, jintArray pixels)
{
    if (!pixels) {
        return JNI_FALSE;
    }
    // The Java array's length becomes the pixel count, and copyFrame refuses it unless it equals
    // the frame's width times height.
    std::vector<jint> values(static_cast<size_t>(env->GetArrayLength(pixels)));
    if (!RendererGlue::copyFrame(values.data(), values.size())) {
        return JNI_FALSE;
    }
    // The Java array is written only after a successful copy, so on failure it keeps its earlier
    // contents.
    env->SetIntArrayRegion(pixels, 0, static_cast<jsize>(values.size()), values.data());
    return JNI_TRUE;
}

} // extern "C"
