#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace engine {

// A resolved static method. classID is a local reference the caller deletes when done.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// The bridge to the Java VM the library was loaded into. Static-only.
class JniHelper {
public:
    // Kept from the load hook.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The calling thread's environment. A thread the VM does not know yet is attached, and
    // detached again when it ends. nullptr without a VM.
    static JNIEnv* getEnv();

    // False, with a console line and the Java exception cleared, when the class or the method
    // is missing.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className,
        const char* methodName, const char* signature);

    // Logs and clears an exception left pending by a Java call; true when there was one.
    static bool clearException(JNIEnv* env);

    // Java strings as standard UTF-8 and back; null gives "". The new string is a local reference.
    static std::string jstring2string(jstring text);
    static jstring string2jstring(const std::string& text);

    static std::vector<unsigned char> jbyteArray2bytes(jbyteArray bytes);
    static jbyteArray bytes2jbyteArray(const void* data, size_t size);

    JniHelper() = delete;
};

} // namespace engine
