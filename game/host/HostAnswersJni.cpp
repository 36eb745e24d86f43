// The host activity's answers: JNI entry points of "com/hollimar/Quovarent/Quovarent" and of the
// purchase helper. Each converts its Java arguments and calls one handler of InterfaceManager.
// The answers that grant what the player paid for or redeemed wait for the disk even while a battle
// holds the save's flushes (SaveJournal).
#include "engine/platform/JniHelper.h"
#include "game/data/hub/SaveJournal.h"
#include "game/host/InterfaceManager.h"

#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::JniHelper;

namespace {

// Returns a std::string of its own, so a handler's argument does not depend on the lifetime of the
// Java reference.
std::string text(jstring value)
{
    return JniHelper::jstring2string(value);
}

} // namespace

extern "C" {

// JNI finds these functions by name, built from package, class and method, so a rename has to be
// made on the Java side too. The unnamed last flag only keeps the signature matching and is not
// passed on.
JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_loginSucc(JNIEnv*, jclass, jboolean ok, jstring json,
                                                                       jboolean)
{
    InterfaceManager::loginSucc(ok, text(json));
}

// The one entry point here that returns a value to Java: the handler's answer, turned into a
// jboolean.
JNIEXPORT jboolean JNICALL Java_com_hollimar_Quovarent_Quovarent_onBackDownCall(JNIEnv*, jclass)
{
    return InterfaceManager::OnClickBackKeyOne() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_OnClickBackKeyDouble(JNIEnv*, jclass)
{
    InterfaceManager::OnClickBackKeyDouble();
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_exitMessageCallback(JNIEnv*, jclass)
{
    InterfaceManager::exitMessageCallback();
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_getRankingDataSucc(JNIEnv*, jclass, jstring boardId,
    jint boardType, jint classd, jstring result1, jstring result2)
{
    InterfaceManager::getRankingDataSucc(text(boardId), boardType, classd, text(result1), text(result2));
}

// Takes the same arguments in the same order as getRankingDataSucc but feeds a separate handler,
// so a change to one signature does not carry over to the other.
JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_getRankingEndModeDataSucc(JNIEnv*, jclass,
    jstring boardId, jint boardType, jint classd, jstring result1, jstring result2)
{
    InterfaceManager::getRankingEndModeDataSucc(text(boardId), boardType, classd, text(result1), text(result2));
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_payCallBack(JNIEnv*, jclass, jboolean ok,
    jstring productId, jstring payload, jint money, jint type)
{
    // The lambda captures by reference, and the Java strings are converted only when it runs. The
    // jstring references end with this native call, so the lambda must run before the function
    // returns; to defer it, convert the strings first and capture them by value. A failed payment
    // takes this path too, with ok passed on for the handler to judge.
    SaveJournal::runFlushed([&] { InterfaceManager::payCallBack(ok, text(productId), text(payload), money, type); });
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_ckdCallBack(JNIEnv*, jclass, jboolean ok, jstring items,
                                                                         jstring message)
{
    // Under the same rule as payCallBack: items and message are read inside the lambda, while
    // their references are still valid.
    SaveJournal::runFlushed([&] { InterfaceManager::ckdCallBack(ok, text(items), text(message)); });
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_shareCallBack(JNIEnv*, jclass, jboolean ok)
{
    InterfaceManager::shareCallBack(ok);
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_loginFacebookCallBack(JNIEnv*, jclass, jboolean ok,
                                                                                   jint silent)
{
    InterfaceManager::loginFacebookCallBack(ok, silent);
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_adPayStatus(JNIEnv*, jclass, jboolean ok)
{
    // Captures just the flag, by value, so nothing here depends on a Java reference.
    SaveJournal::runFlushed([ok] { InterfaceManager::adPayStatus(ok); });
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_isAdBuyEnableCallback(JNIEnv*, jclass, jint available)
{
    InterfaceManager::isAdBuyEnableCallback(available);
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_uploadStoreCallBack(JNIEnv*, jclass, jboolean ok)
{
    InterfaceManager::uploadStoreCallBack(ok);
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_reloadStoreCallBack(JNIEnv*, jclass, jboolean ok,
                                                                                 jstring message)
{
    InterfaceManager::reloadStoreCallBack(ok, text(message));
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_connectCallback(JNIEnv*, jclass, jboolean ok)
{
    InterfaceManager::connectCallback(ok);
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_disConnectCallback(JNIEnv*, jclass)
{
    InterfaceManager::disConnect();
}

// Never more bytes than the array holds, whatever length says.
JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_readCallback(JNIEnv*, jclass, jbyteArray data,
                                                                          jint length)
{
    // Copies the Java array first, so that length can be checked against the real size.
    std::vector<unsigned char> bytes = JniHelper::jbyteArray2bytes(data);
    // The sign is tested before the cast, because a negative length would turn into a huge size_t
    // and min would then pick the whole array. For a 10-byte array, length 4 takes 4 bytes, length
    // 20 takes 10, and length -1 takes none.
    const size_t taken = length > 0 ? std::min(bytes.size(), static_cast<size_t>(length)) : 0;
    bytes.resize(taken);
    // Ends the data with a zero byte for handlers that read it as a C string, and keeps the buffer
    // non-empty, so data() points at a real byte even when nothing was taken.
    bytes.push_back(0);
    // The size passed leaves out the added zero: 4 bytes taken make a 5-byte buffer and a size of
    // 4. The buffer dies when this function returns, so the handler must copy whatever it wants to
    // keep.
    InterfaceManager::readCallback(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(taken));
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_isBetweenTimesCallBack(JNIEnv*, jclass, jint between,
                                                                                    jint action)
{
    InterfaceManager::isBetweenTimesCallBack(between, action);
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_queryTimeCallBack(JNIEnv*, jclass, jstring timeStr,
    jint action, jstring dataStr, jstring longTime)
{
    // Both times cross as strings and are passed on unparsed; action goes through unchanged.
    InterfaceManager::queryTimeCallBack(text(timeStr), action, text(dataStr), text(longTime));
}

// The unusual spelling is part of the symbol JNI looks up, so it must match the Java declaration
// letter for letter. The same goes for ahievementsCallBack.
JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_qureyEventToCpp(JNIEnv*, jclass, jstring record)
{
    InterfaceManager::qureyEventToCpp(text(record));
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_ahievementsCallBack(JNIEnv*, jclass, jstring ids)
{
    InterfaceManager::ahievementsCallBack(text(ids));
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_queryFreeRewardObjsData(JNIEnv*, jclass, jstring json)
{
    // Calls its handler directly, whereas doFreeRewardGetData, close to it in name, goes through
    // SaveJournal; keep the two apart when changing either.
    InterfaceManager::setFreeRewardObjs(text(json));
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_FreeRewardClickCallBack(JNIEnv*, jclass, jboolean ok)
{
    InterfaceManager::FreeRewardClickCallBack(ok);
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_doFreeRewardGetData(JNIEnv*, jclass, jstring json)
{
    // The JSON text is converted inside the lambda, so this too relies on runFlushed running it
    // before the call returns.
    SaveJournal::runFlushed([&] { InterfaceManager::setFreeRewardGet(text(json)); });
}

JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_Quovarent_isNet(JNIEnv*, jclass, jint value)
{
    // Stores the number in a static field instead of calling a handler, so nothing is notified
    // here and the latest report replaces the one before.
    InterfaceManager::isNet = value;
}

// Bound to the purchase helper, a Java class in another package, hence the different prefix. It
// calls the free function buyComplete and not a member of InterfaceManager, and has no success
// flag to pass: only the product id arrives.
JNIEXPORT void JNICALL Java_com_Tarvex_Quovarent_VZHelper_buyComplete(JNIEnv*, jclass, jstring productId)
{
    SaveJournal::runFlushed([&] { buyComplete(text(productId)); });
}

} // extern "C"
