/*
 * Gives the advertising code a JNI environment on whichever thread asks, and looks up Java classes
 * and methods with it. A lookup goes from getEnv through getClassID to the method ID, and clears
 * the Java exception when a class or method is not found. setJavaVM has to come first, since
 * without a VM getEnv returns null and each lookup fails.
 */
#include "game/host/LumraJniBridge.h"

#include "engine/platform/ConsoleLog.h"
#include "engine/platform/JniHelper.h"

#include <pthread.h>

#include <cstdarg>
#include <cstdio>

namespace lumra {

namespace {

JavaVM* g_vm = nullptr;
pthread_key_t g_threadKey;
pthread_once_t g_keyOnce = PTHREAD_ONCE_INIT;

// Key destructor: pthread runs it as a thread ends, and only when that thread's value is non-null.
void detachThread(void*)
{
    if (g_vm) {
        g_vm->DetachCurrentThread();
    }
}

void makeKey()
{
    pthread_key_create(&g_threadKey, &detachThread);
}

void writeLine(const char* level, const char* format, va_list args)
{
    char line[1024];
    // Longer lines are cut to 1023 bytes, as vsnprintf keeps the last byte for the terminator.
    std::vsnprintf(line, sizeof line, format, args);
    engine::consoleLog("LumraSDK %s: %s", level, line);
}

} // namespace

// Prints regardless of the debug flag; callers that want silence test LumraManager first.
void lumraLogDebug(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    writeLine("D", format, args);
    va_end(args);
}

void lumraLogError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    writeLine("E", format, args);
    va_end(args);
}

JavaVM* JniBridge::getJavaVM()
{
    return g_vm;
}

void JniBridge::setJavaVM(JavaVM* vm)
{
    g_vm = vm;
}

JNIEnv* JniBridge::getEnv()
{
    if (!g_vm) {
        return nullptr;
    }
    JNIEnv* env = nullptr;
    const jint got = g_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    // A thread the VM already knows leaves here, so one attached elsewhere gets no key value and
    // is not detached by this code.
    if (got == JNI_OK) {
        return env;
    }
    if (got != JNI_EDETACHED) {
        lumraLogDebug("Failed to get the environment using GetEnv()");
        return nullptr;
    }
    pthread_once(&g_keyOnce, &makeKey);
    if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        lumraLogDebug("Failed to get the environment using AttachCurrentThread()");
        return nullptr;
    }
    // The value only has to be non-null, so that detachThread runs at thread exit; a thread must
    // not end while still attached.
    if (!pthread_getspecific(g_threadKey)) {
        pthread_setspecific(g_threadKey, env);
    }
    return env;
}

jclass JniBridge::getClassID(const char* className, JNIEnv* env)
{
    if (!env) {
        env = getEnv();
    }
    if (!env || !className) {
        return nullptr;
    }
    jclass found = env->FindClass(className);
    if (!found) {
        env->ExceptionClear();
        lumraLogDebug("Failed to find class of %s", className);
    }
    return found;
}

bool JniBridge::getStaticMethodInfo(JniMethodInfo_& info, const char* className, const char* methodName,
                                    const char* signature)
{
    JNIEnv* env = getEnv();
    jclass classID = getClassID(className, env);
    if (!classID) {
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (!methodID) {
        env->ExceptionClear();
        // The caller gets no class reference on failure, so it is released here; on success the
        // caller takes it over through info and must delete it.
        env->DeleteLocalRef(classID);
        lumraLogDebug("Failed to find static method id of %s", methodName);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

bool JniBridge::getMethodInfo(JniMethodInfo_& info, const char* className, const char* methodName,
                              const char* signature)
{
    JNIEnv* env = getEnv();
    jclass classID = getClassID(className, env);
    if (!classID) {
        return false;
    }
    // The same steps for an instance method; info carries no object, so the caller has to supply
    // one for the call.
    jmethodID methodID = env->GetMethodID(classID, methodName, signature);
    if (!methodID) {
        env->ExceptionClear();
        env->DeleteLocalRef(classID);
        lumraLogDebug("Failed to find method id of %s", methodName);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

// Standard UTF-8 (the JNI's own conversion is modified UTF-8).
std::string JniBridge::jstring2string(jstring text)
{
    return engine::JniHelper::jstring2string(text);
}

} // namespace lumra
