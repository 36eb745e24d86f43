// Test-only entry points of the JVM tests' class JniProbe. They are linked, together with the
// whole library, into a separate probe library, so the shipped library carries none of them.
#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/core/TouchDelegate.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/GLView.h"
#include "engine/platform/JniHelper.h"
#include "tests/jvmprobe/TouchPhases.h"

#include <cstdio>
#include <string>
#include <thread>

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

// JNI matches this descriptor exactly, so a static method of the same name with other parameter or
// return types counts as not found.
const char* const kTextSignature = "(Ljava/lang/String;)Ljava/lang/String;";

// The text crosses into C++ and back on both ways, so the conversions are part of the check.
std::string callText(const std::string& className, const std::string& method, const std::string& argument,
    bool& found)
{
    JniMethodInfo info;
    found = JniHelper::getStaticMethodInfo(info, className.c_str(), method.c_str(), kTextSignature);
    // Leaves before any reference is made; the caller tells this case from an empty answer by
    // found, not by the text.
    if (!found) {
        return "";
    }
    jstring javaArgument = JniHelper::string2jstring(argument);
    jstring answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, javaArgument));
    // A pending exception forbids most further JNI calls, so it has to go before the answer is
    // converted. found stays true, so a method that throws is not reported as missing.
    JniHelper::clearException(info.env);
    const std::string text = JniHelper::jstring2string(answer);
    // A native thread has no Java frame whose return would free local references, so they are
    // released by hand, the class from the lookup included.
    info.env->DeleteLocalRef(answer);
    info.env->DeleteLocalRef(javaArgument);
    info.env->DeleteLocalRef(info.classID);
    return text;
}

jstring answerText(const std::string& text, bool found)
{
    // Null means the method was not found, while "" means it ran and gave no text.
    return found ? JniHelper::string2jstring(text) : nullptr;
}

// Records touches as "began 1 480,320;" and claims every one.
class TouchRecorder : public TouchPhases<engine::TouchDelegate> {
public:
    // Grows for the life of the library: nothing here empties it, so each read gives the whole
    // history.
    std::string log;

private:
    void record(const char* phase, engine::Touch* touch) override
    {
        char line[96];
        // %g drops trailing zeros, so 480.0 is written as "480" and 480.5 as "480.5".
        std::snprintf(line, sizeof line, "%s %d %g,%g;", phase, touch->getID(), touch->getLocation().x,
            touch->getLocation().y);
        log += line;
    }
};

// Static storage, because the dispatcher is given its address and may call it long after the
// registering call has returned.
TouchRecorder g_touches;

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_JniProbe_vmKept(JNIEnv* env, jclass)
{
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    // A JNIEnv belongs to one thread, so the last comparison holds for the calling thread only.
    return vm && JniHelper::getJavaVM() == vm && JniHelper::getEnv() == env;
}

JNIEXPORT jstring JNICALL Java_JniProbe_callStaticText(
    JNIEnv*, jclass, jstring className, jstring method, jstring argument)
{
    bool found = false;
    const std::string text = callText(JniHelper::jstring2string(className), JniHelper::jstring2string(method),
        JniHelper::jstring2string(argument), found);
    return answerText(text, found);
}

JNIEXPORT jstring JNICALL Java_JniProbe_callFromNativeThread(
    JNIEnv*, jclass, jstring className, jstring method, jstring argument)
{
    // The three jstrings are local references, valid only on this thread, so they become C++
    // strings before the worker starts.
    const std::string classText = JniHelper::jstring2string(className);
    const std::string methodText = JniHelper::jstring2string(method);
    const std::string argumentText = JniHelper::jstring2string(argument);
    bool found = false;
    std::string text;
    std::thread worker([&] { text = callText(classText, methodText, argumentText, found); });
    // The worker writes text and found by reference; joining keeps them alive long enough and
    // makes its writes visible before they are read.
    worker.join();
    return answerText(text, found);
}

JNIEXPORT jboolean JNICALL Java_JniProbe_hasStaticMethod(
    JNIEnv*, jclass, jstring className, jstring method, jstring signature)
{
    JniMethodInfo info;
    // The temporary strings last until the end of the full expression, so their c_str() pointers
    // hold during the lookup.
    const bool found = JniHelper::getStaticMethodInfo(info, JniHelper::jstring2string(className).c_str(),
        JniHelper::jstring2string(method).c_str(), JniHelper::jstring2string(signature).c_str());
    if (found) {
        info.env->DeleteLocalRef(info.classID);
    }
    return found;
}

JNIEXPORT jbyteArray JNICALL Java_JniProbe_utf8Of(JNIEnv*, jclass, jstring text)
{
    const std::string utf8 = JniHelper::jstring2string(text);
    // The size goes along, so the length does not depend on a terminating zero.
    return JniHelper::bytes2jbyteArray(utf8.data(), utf8.size());
}

JNIEXPORT jstring JNICALL Java_JniProbe_fromUtf8(JNIEnv*, jclass, jbyteArray bytes)
{
    const std::vector<unsigned char> utf8 = JniHelper::jbyteArray2bytes(bytes);
    // Built from a range, so a zero byte does not cut the text and an empty array gives "".
    return JniHelper::string2jstring(std::string(utf8.begin(), utf8.end()));
}

JNIEXPORT jint JNICALL Java_JniProbe_totalFrames(JNIEnv*, jclass)
{
    return static_cast<jint>(engine::Director::getInstance()->getTotalFrames());
}

JNIEXPORT jboolean JNICALL Java_JniProbe_hasRunningScene(JNIEnv*, jclass)
{
    return engine::Director::getInstance()->getRunningScene() != nullptr;
}

JNIEXPORT jfloatArray JNICALL Java_JniProbe_frameAndWinSize(JNIEnv* env, jclass)
{
    const engine::Size frame = engine::GLView::getInstance()->getFrameSize();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The order is the contract with the Java side: frame width and height, then window width and
    // height.
    const jfloat values[] = {frame.width, frame.height, win.width, win.height};
    jfloatArray array = env->NewFloatArray(4);
    env->SetFloatArrayRegion(array, 0, 4, values);
    return array;
}

JNIEXPORT jstring JNICALL Java_JniProbe_writablePath(JNIEnv*, jclass)
{
    return JniHelper::string2jstring(engine::FileUtils::getInstance()->getWritablePath());
}

JNIEXPORT void JNICALL Java_JniProbe_watchTouches(JNIEnv*, jclass)
{
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(&g_touches, 0, true);
}

JNIEXPORT jstring JNICALL Java_JniProbe_touchLog(JNIEnv*, jclass)
{
    // Reading does not clear the log, so a second call repeats the earlier touches.
    return JniHelper::string2jstring(g_touches.log);
}

} // extern "C"
