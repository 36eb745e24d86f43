/*
 * Carries the game's requests to static Java methods of one host class through JNI. Each request
 * looks its method up with HostMethod, packs the arguments with JavaArgs and makes the call; when
 * the method is missing, it does nothing or returns a fixed fallback. HostMethod has to come
 * first, because JavaArgs takes its JNIEnv from it. A Java exception is cleared right after the
 * call and turned into a plain result, and the two helpers release their local references when
 * they leave scope.
 */
#include "game/host/InterfaceManager_Android.h"

#include "engine/platform/ConsoleLog.h"
#include "engine/platform/JniHelper.h"

#include <jni.h>

#include <vector>

using engine::JniHelper;
using engine::JniMethodInfo;

const char* const InterfaceManager_Android::kHostClass = "com/hollimar/Quovarent/Quovarent";

namespace {

// Arguments of one call; the Java strings made for it are released with it.
class JavaArgs {
public:
    explicit JavaArgs(JNIEnv* env) : m_env(env) {}
    ~JavaArgs()
    {
        for (jstring text : m_texts) {
            m_env->DeleteLocalRef(text);
        }
    }
    // A copy would delete the same local references a second time.
    JavaArgs(const JavaArgs&) = delete;
    JavaArgs& operator=(const JavaArgs&) = delete;

    // Appends a string argument. The arguments carry no types, so the order and kind of the
    // chained calls must match the method's signature exactly. The reference is held twice: in
    // m_values for the call and in m_texts for the release, so this object must outlive the call.
    JavaArgs& text(const std::string& value)
    {
        jvalue v;
        v.l = JniHelper::string2jstring(value);
        m_texts.push_back(static_cast<jstring>(v.l));
        m_values.push_back(v);
        return *this;
    }
    JavaArgs& integer(int value)
    {
        jvalue v;
        v.i = value;
        m_values.push_back(v);
        return *this;
    }
    JavaArgs& boolean(bool value)
    {
        jvalue v;
        v.z = value ? JNI_TRUE : JNI_FALSE;
        m_values.push_back(v);
        return *this;
    }
    // Null stands for an empty argument list. The pointer is valid only until the next argument is
    // added, since the vector may move its storage.
    const jvalue* values() const { return m_values.empty() ? nullptr : m_values.data(); }

private:
    JNIEnv* m_env;
    std::vector<jvalue> m_values;
    std::vector<jstring> m_texts;
};

// One looked-up host method; found() is false (after the console line unless quiet) when missing.
class HostMethod {
public:
    HostMethod(const char* name, const char* signature, bool quiet = false)
    {
        // The lookup fills m_info, so env() and the call methods may be used only after found()
        // has returned true.
        m_found = JniHelper::getStaticMethodInfo(m_info, InterfaceManager_Android::kHostClass, name, signature);
        if (!m_found && !quiet) {
            engine::consoleLog("jni:此函数不存在");
        }
    }
    ~HostMethod()
    {
        if (m_found) {
            // The lookup leaves a local reference to the class; without this release, repeated
            // requests would pile them up in a long-running native call.
            m_info.env->DeleteLocalRef(m_info.classID);
        }
    }
    HostMethod(const HostMethod&) = delete;
    HostMethod& operator=(const HostMethod&) = delete;

    bool found() const { return m_found; }
    JNIEnv* env() const { return m_info.env; }

    void callVoid(const JavaArgs& args)
    {
        // The A form of the JNI call takes its arguments as a jvalue array, which lets one helper
        // serve every signature.
        m_info.env->CallStaticVoidMethodA(m_info.classID, m_info.methodID, args.values());
        // Most JNI functions must not be called while an exception is pending, so it is cleared
        // before anything else happens.
        JniHelper::clearException(m_info.env);
    }
    bool callBool(const JavaArgs& args)
    {
        const jboolean answer = m_info.env->CallStaticBooleanMethodA(m_info.classID, m_info.methodID, args.values());
        // The exception check stands first so that it always runs, even for a false answer. After
        // a throw the returned value means nothing, and the result is false.
        return !JniHelper::clearException(m_info.env) && answer != JNI_FALSE;
    }
    long long callLong(const JavaArgs& args)
    {
        const jlong answer = m_info.env->CallStaticLongMethodA(m_info.classID, m_info.methodID, args.values());
        return JniHelper::clearException(m_info.env) ? 0 : answer;
    }
    // The returned local reference belongs to the caller, who has to delete it; null means a Java
    // null or an exception.
    jobject callObject(const JavaArgs& args)
    {
        jobject answer = m_info.env->CallStaticObjectMethodA(m_info.classID, m_info.methodID, args.values());
        if (JniHelper::clearException(m_info.env)) {
            return nullptr;
        }
        return answer;
    }

private:
    JniMethodInfo m_info;
    bool m_found = false;
};

// Asks the host a yes/no question without arguments. The missing value is returned only when the
// method doesn't exist; a method that throws gives false, whatever missing says.
bool askBool(const char* name, bool missing, bool quiet = false)
{
    HostMethod method(name, "()Z", quiet);
    if (!method.found()) {
        return missing;
    }
    JavaArgs args(method.env());
    return method.callBool(args);
}

// The bytes of a Java string in the GB2312 encoding; "" for null or when it cannot be encoded.
std::string jstring2str(JNIEnv* env, jstring text)
{
    if (!text) {
        return "";
    }
    jclass stringClass = env->GetObjectClass(text);
    jmethodID getBytes = env->GetMethodID(stringClass, "getBytes", "(Ljava/lang/String;)[B");
    // The method id stays valid without this reference, as it lasts as long as the class is
    // loaded.
    env->DeleteLocalRef(stringClass);
    if (!getBytes || JniHelper::clearException(env)) {
        return "";
    }
    jstring charset = env->NewStringUTF("GB2312");
    jbyteArray bytes = static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset));
    // DeleteLocalRef is among the few JNI calls allowed with an exception pending, so the charset
    // string can be released before the check.
    env->DeleteLocalRef(charset);
    if (JniHelper::clearException(env) || !bytes) {
        return "";
    }
    // Copies the bytes out, so the Java array can be released before the string is built.
    const std::vector<unsigned char> data = JniHelper::jbyteArray2bytes(bytes);
    env->DeleteLocalRef(bytes);
    return std::string(data.begin(), data.end());
}

} // namespace

void InterfaceManager_Android::callVoid(const char* name, bool quiet)
{
    HostMethod method(name, "()V", quiet);
    if (method.found()) {
        JavaArgs args(method.env());
        method.callVoid(args);
    }
}

bool InterfaceManager_Android::callText(const char* name, const std::string& text)
{
    HostMethod method(name, "(Ljava/lang/String;)V");
    if (method.found()) {
        JavaArgs args(method.env());
        method.callVoid(args.text(text));
    }
    // Tells whether the method exists, not whether it succeeded: a Java exception still gives
    // true.
    return method.found();
}

void InterfaceManager_Android::putLBoard(const std::string& boardId, int value)
{
    HostMethod method("putLBoard", "(Ljava/lang/String;I)V");
    if (method.found()) {
        JavaArgs args(method.env());
        method.callVoid(args.text(boardId).integer(value));
    }
}

void InterfaceManager_Android::startLogin(bool flag)
{
    HostMethod method("startLogin", "(Z)V");
    if (method.found()) {
        JavaArgs args(method.env());
        method.callVoid(args.boolean(flag));
    }
}

void InterfaceManager_Android::gotoShare(const std::string& title, const std::string& text, const std::string& link,
                                         const std::string& picture, int kind)
{
    // Four strings and an int, in the order of the chain below.
    HostMethod method("gotoShare", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    if (method.found()) {
        JavaArgs args(method.env());
        method.callVoid(args.text(title).text(text).text(link).text(picture).integer(kind));
    }
}

void InterfaceManager_Android::queryForLBoard(const std::string& boardId, int boardType, int classd, int timeIndex)
{
    HostMethod method("queryForLBoard", "(Ljava/lang/String;III)V");
    if (method.found()) {
        JavaArgs args(method.env());
        method.callVoid(args.text(boardId).integer(boardType).integer(classd).integer(timeIndex));
    }
}

bool InterfaceManager_Android::gotoPay(const std::string& productId, const std::string& payload, int price,
                                       const std::function<bool()>& noted)
{
    HostMethod method("gotoPay", "(Ljava/lang/String;Ljava/lang/String;I)V");
    // The order matters: noted() runs only once the host method is known to exist, and before the
    // host is called, so the purchase is on record before an answer can arrive. If noted() returns
    // false, the host is never asked. The function must not be empty, since calling an empty
    // std::function throws.
    if (!method.found() || !noted()) {
        return false;
    }
    JavaArgs args(method.env());
    method.callVoid(args.text(productId).text(payload).integer(price));
    // True means the request was handed over; an exception in the host's method doesn't change it.
    return true;
}

void InterfaceManager_Android::pushEvent(const std::string& name, const std::string& value)
{
    HostMethod method("pushEvent", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (method.found()) {
        JavaArgs args(method.env());
        method.callVoid(args.text(name).text(value));
    }
}

void InterfaceManager_Android::logEvent(const std::string& name, const std::string& value)
{
    HostMethod method("logEvent", "(Ljava/lang/String;Ljava/lang/String;)V");
    if (method.found()) {
        JavaArgs args(method.env());
        method.callVoid(args.text(name).text(value));
    }
}

void InterfaceManager_Android::qureyEvent(const std::string& name)
{
    callText("qureyEvent", name);
}

bool InterfaceManager_Android::isNetConnect()
{
    // Without the host's method the game counts as offline, and no console line is written.
    return askBool("isNetConnect", false, true);
}

void InterfaceManager_Android::startAppConnect(int mode)
{
    HostMethod method("startAppConnect", "(I)V");
    if (method.found()) {
        JavaArgs args(method.env());
        method.callVoid(args.integer(mode));
    }
}

bool InterfaceManager_Android::isFbAdEnabled()
{
    // Unlike isNetConnect, a missing method counts as yes here and is logged.
    return askBool("isFbAdEnabled", true);
}

bool InterfaceManager_Android::isAppConnected()
{
    return askBool("isAppConnected", true);
}

bool InterfaceManager_Android::isConnectHost()
{
    return askBool("isConnectHost", true);
}

bool InterfaceManager_Android::isSkuOnline()
{
    return askBool("isSkuOnline", false, true);
}

bool InterfaceManager_Android::gameExit()
{
    // False also covers a missing method and an exception, so the caller can't tell these from the
    // host's own no.
    return askBool("gameExit", false, true);
}

bool InterfaceManager_Android::canShowFreeReward()
{
    return askBool("canShowFreeReward", true);
}

void InterfaceManager_Android::queryTime(const std::string& key, int action, bool show)
{
    // The host takes the key before the action, as the signature's string, int and boolean show.
    HostMethod method("queryTime", "(Ljava/lang/String;IZ)V");
    if (method.found()) {
        JavaArgs args(method.env());
        method.callVoid(args.text(key).integer(action).boolean(show));
    }
}

void InterfaceManager_Android::isBetweenTimes(const std::string& from, const std::string& to, int action, bool show)
{
    HostMethod method("isBetweenTimes", "(Ljava/lang/String;Ljava/lang/String;IZ)V");
    if (method.found()) {
        JavaArgs args(method.env());
        method.callVoid(args.text(from).text(to).integer(action).boolean(show));
    }
}

std::string InterfaceManager_Android::getOnlineConfig(const std::string& key, const std::string& def)
{
    HostMethod method("getOnlineConfig", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    if (!method.found()) {
        // A missing method gives "", not def; def is only passed on for the host to use.
        return "";
    }
    JavaArgs args(method.env());
    jstring answer = static_cast<jstring>(method.callObject(args.text(key).text(def)));
    // The text comes back as GB2312 bytes, and a null answer becomes "". The conversion must come
    // before the reference is deleted.
    const std::string text = jstring2str(method.env(), answer);
    if (answer) {
        method.env()->DeleteLocalRef(answer);
    }
    return text;
}

long long InterfaceManager_Android::getStringTime(const std::string& text)
{
    // The J in the signature is a 64-bit Java long. The lookup is quiet, and 0 stands for a
    // missing method as well as for an exception.
    HostMethod method("getStringTime", "(Ljava/lang/String;)J", true);
    if (!method.found()) {
        return 0;
    }
    JavaArgs args(method.env());
    return method.callLong(args.text(text));
}
