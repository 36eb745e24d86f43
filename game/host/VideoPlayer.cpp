/*
 * Connects a widget to the static video methods of the Java helper. Commands go out through JNI
 * with the player's index, and events come back through the exported native function, which looks
 * the index up in a registry and passes the event to that player. The playing state follows these
 * events and not the commands. A source has to be set before play, which otherwise does nothing.
 */
#include "game/host/VideoPlayer.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Ref.h"
#include "engine/platform/JniHelper.h"
#include "game/common/VZLeakUtils.h"

#include <map>

namespace {

// JNI looks classes up by this slash-separated form, not by the dotted Java name.
const char* const kVideoHelper = "com/hollimar/Quovarent/VideoHelper";

// Host index to player; the newest player of an index replaces an older one.
std::map<int, VideoPlayer*>& registry()
{
    static std::map<int, VideoPlayer*> players;
    return players;
}

void setVideoUrl(int index, int kind, const std::string& path)
{
    engine::JniMethodInfo info;
    // The signature stands for two ints and a String with no result. It must match the Java method
    // exactly, or the lookup fails and the call is skipped.
    if (!engine::JniHelper::getStaticMethodInfo(info, kVideoHelper, "setVideoUrl", "(IILjava/lang/String;)V")) {
        return;
    }
    jstring javaPath = engine::JniHelper::string2jstring(path);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, index, kind, javaPath);
    // A pending Java exception has to be cleared first, as most JNI calls are not allowed while
    // one is waiting.
    engine::JniHelper::clearException(info.env);
    // Local references otherwise last until control returns to Java, and the table that holds them
    // is limited.
    info.env->DeleteLocalRef(javaPath);
    info.env->DeleteLocalRef(info.classID);
}

void startVideo(int index)
{
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, kVideoHelper, "startVideo", "(I)V")) {
        return;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID, index);
    engine::JniHelper::clearException(info.env);
    info.env->DeleteLocalRef(info.classID);
}

} // namespace

VideoPlayer* VideoPlayer::create()
{
    return engine::createWithInit<VideoPlayer>();
}

bool VideoPlayer::supportVideo()
{
    return true;
}

VideoPlayer* VideoPlayer::playerAt(int index)
{
    const auto found = registry().find(index);
    return found == registry().end() ? nullptr : found->second;
}

VideoPlayer::VideoPlayer()
    : m_playing(false), m_fullScreen(false), m_keepAspectRatio(false), m_sourceIsUrl(false), m_index(0),
      m_target(nullptr), m_callback(nullptr)
{
    VZLeakUtils::share()->addClass("VideoPlayer");
    // The index is 0 for every player made here, so the newest one receives the host's events.
    registry()[m_index] = this;
}

VideoPlayer::~VideoPlayer()
{
    registry().erase(m_index);
    VZLeakUtils::share()->removeClass("VideoPlayer");
}

void VideoPlayer::setFileName(const std::string& name)
{
    m_source = engine::FileUtils::getInstance()->fullPathForFilename(name);
    m_sourceIsUrl = false;
    // The host gets the resolved path at once, so play later needs to pass only the index.
    setVideoUrl(m_index, 0, m_source);
}

const std::string& VideoPlayer::getFileName() const
{
    // File name and URL share one field: both getters return whichever was set last.
    return m_source;
}

void VideoPlayer::setURL(const std::string& address)
{
    m_source = address;
    m_sourceIsUrl = true;
}

const std::string& VideoPlayer::getURL() const
{
    return m_source;
}

void VideoPlayer::play()
{
    if (!m_source.empty()) {
        startVideo(m_index);
    }
}

void VideoPlayer::pause()
{
}

void VideoPlayer::resume()
{
}

void VideoPlayer::stop()
{
}

void VideoPlayer::seekTo(float)
{
}

bool VideoPlayer::isPlaying() const
{
    // Stays false after play until the host reports PLAYING.
    return m_playing;
}

void VideoPlayer::setKeepAspectRatioEnabled(bool enabled)
{
    m_keepAspectRatio = enabled;
}

bool VideoPlayer::isKeepAspectRatioEnabled() const
{
    return m_keepAspectRatio;
}

void VideoPlayer::setFullScreenEnabled(bool enabled)
{
    m_fullScreen = enabled;
}

bool VideoPlayer::isFullScreenEnabled() const
{
    return m_fullScreen;
}

// Both the target and the callback must be set for events to be delivered; passing null for either
// silences them. The target must outlive its registration, since only its pointer is stored.
void VideoPlayer::addEventListener(engine::Ref* target, ccVideoPlayerCallback callback)
{
    m_target = target;
    m_callback = callback;
}

void VideoPlayer::onPlayEvent(int event)
{
    // Handled apart because it is no EventType and says nothing about playback. Passed on, 1000
    // would compare unequal to PLAYING and clear m_playing while the video may still run.
    if (event == kQuitFullScreen) {
        m_fullScreen = false;
        return;
    }
    // PLAYING alone sets the flag; PAUSED, STOPPED and COMPLETED clear it. It is updated before
    // the listener runs, so isPlaying is already current inside the callback.
    m_playing = event == PLAYING;
    if (m_target && m_callback) {
        (m_target->*m_callback)(this, static_cast<EventType>(event));
    }
}

void VideoPlayer::setVisible(bool visible)
{
    engine::Node::setVisible(visible);
}

void VideoPlayer::onEnter()
{
    engine::ui::Widget::onEnter();
    setVisible(true);
}

void VideoPlayer::onExit()
{
    engine::ui::Widget::onExit();
    setVisible(false);
}

// The exported name spells out the Java package, class and method, and the runtime binds by it;
// renaming either side breaks the link. An event for an index without a player is dropped.
extern "C" JNIEXPORT void JNICALL Java_com_hollimar_Quovarent_VideoHelper_nativeExecuteVideoCallback(JNIEnv*, jclass,
                                                                                                    jint index,
                                                                                                    jint event)
{
    VideoPlayer* player = VideoPlayer::playerAt(index);
    if (player) {
        player->onPlayEvent(event);
    }
}
