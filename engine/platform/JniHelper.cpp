/*
 * Holds the process-wide VM pointer and gives the calling thread its JNI environment, on which the
 * lookup and conversion helpers are built. Threads attached here carry a thread-specific value
 * whose destructor detaches them at exit. The conversions copy data between Java objects and C++
 * containers, so C++ results don't depend on the Java object staying alive.
 */
#include "engine/platform/JniHelper.h"

#include "engine/base/Console.h"
#include "engine/platform/Utf16.h"

#include <atomic>
#include <pthread.h>

namespace engine {

namespace {

std::atomic<JavaVM*> g_vm{nullptr};
// Its value is set only for threads that getEnv attached itself. Threads the VM already knew have
// no value, so the destructor doesn't run for them.
pthread_key_t g_attachedKey;
pthread_once_t g_keyOnce = PTHREAD_ONCE_INIT;

void detachThread(void* vm)
{
    static_cast<JavaVM*>(vm)->DetachCurrentThread();
}

void createAttachedKey()
{
    pthread_key_create(&g_attachedKey, detachThread);
}

} // namespace

void JniHelper::setJavaVM(JavaVM* vm)
{
    g_vm = vm;
}

JavaVM* JniHelper::getJavaVM()
{
    return g_vm;
}

JNIEnv* JniHelper::getEnv()
{
    JavaVM* vm = g_vm;
    if (!vm) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    // An already attached thread takes this path, including on its later calls after getEnv
    // attached it.
    if (state == JNI_OK) {
        return env;
    }
    if (state != JNI_EDETACHED || vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        Console::log("JniHelper: no Java environment for this thread");
        return nullptr;
    }
    // The key must exist before a value is stored, and pthread_once creates it once even when
    // several threads attach together. The value must be non-null, or the destructor would not
    // run.
    pthread_once(&g_keyOnce, createAttachedKey);
    pthread_setspecific(g_attachedKey, vm);
    return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className,
    const char* methodName, const char* signature)
{
    if (!className || !methodName || !signature) {
        return false;
    }
    JNIEnv* env = getEnv();
    if (!env) {
        return false;
    }
    jclass classID = env->FindClass(className);
    if (!classID) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        env->ExceptionClear();
        Console::log("JniHelper: class %s not found", className);
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (!methodID) {
        env->ExceptionClear();
        // The caller gets no classID on failure, so the local reference is dropped here.
        env->DeleteLocalRef(classID);
        Console::log("JniHelper: static method %s.%s%s not found", className, methodName, signature);
        return false;
    }
    // info is written only on success; a failed lookup leaves it as it was.
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

bool JniHelper::clearException(JNIEnv* env)
{
    if (!env || !env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

std::string JniHelper::jstring2string(jstring text)
{
    JNIEnv* env = getEnv();
    if (!env || !text) {
        return "";
    }
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Copies UTF-16 units rather than using JNI's modified UTF-8, which encodes zero and
    // characters beyond the basic plane differently from standard UTF-8.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf16::toUtf8(units);
}

jstring JniHelper::string2jstring(const std::string& text)
{
    JNIEnv* env = getEnv();
    if (!env) {
        return nullptr;
    }
    const std::u16string units = Utf16::fromUtf8(text);
    jstring result = env->NewString(reinterpret_cast<const jchar*>(units.data()),
        static_cast<jsize>(units.size()));
    // NewString returns null with an exception pending when it fails; clearing it lets the caller
    // go on with a null result.
    clearException(env);
    return result;
}

std::vector<unsigned char> JniHelper::jbyteArray2bytes(jbyteArray bytes)
{
    JNIEnv* env = getEnv();
    if (!env || !bytes) {
        return {};
    }
    std::vector<unsigned char> out(static_cast<size_t>(env->GetArrayLength(bytes)));
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(out.size()), reinterpret_cast<jbyte*>(out.data()));
    return out;
}

jbyteArray JniHelper::bytes2jbyteArray(const void* data, size_t size)
{
    JNIEnv* env = getEnv();
    if (!env) {
        return nullptr;
    }
    jbyteArray array = env->NewByteArray(static_cast<jsize>(size));
    // The array could not be allocated, so there is nothing to fill and the pending exception is
    // cleared.
    if (!array) {
        clearException(env);
        return nullptr;
    }
    env->SetByteArrayRegion(array, 0, static_cast<jsize>(size), static_cast<const jbyte*>(data));
    return array;
}

} // namespace engine
