#pragma once

#include <jni.h>

#include <string>

namespace lumra {

// The result of a method lookup.
struct JniMethodInfo_ {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// The advertising bridge's own JNI helper: a thread the VM does not know is attached on first
// use and detached when it ends.
class JniBridge {
public:
    static JavaVM* getJavaVM();
    static void setJavaVM(JavaVM* vm);
    static JNIEnv* getEnv();
    static jclass getClassID(const char* className, JNIEnv* env = nullptr);
    static bool getStaticMethodInfo(JniMethodInfo_& info, const char* className, const char* methodName,
                                    const char* signature);
    static bool getMethodInfo(JniMethodInfo_& info, const char* className, const char* methodName,
                              const char* signature);
    static std::string jstring2string(jstring text);

    JniBridge() = delete;
};

// The bridge's log lines, under its own tag: debug lines and error lines.
void lumraLogDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void lumraLogError(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace lumra
