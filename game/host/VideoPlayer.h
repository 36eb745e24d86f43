#pragma once

#include "engine/widgets/Widget.h"

#include <string>

// A video shown by the host's video helper over the game: this widget names the file, asks the
// host to start it and hears the helper's events. Pause, resume, stop and seek do nothing here.
class VideoPlayer : public engine::ui::Widget {
public:
    enum EventType { PLAYING = 0, PAUSED = 1, STOPPED = 2, COMPLETED = 3 };
    // Sent by the host only: the player left full screen.
    static const int kQuitFullScreen = 1000;

    using ccVideoPlayerCallback = void (engine::Ref::*)(engine::Ref* sender, EventType event);

    static VideoPlayer* create();
    static bool supportVideo();
    // The player registered under a host index, or nothing.
    static VideoPlayer* playerAt(int index);

    VideoPlayer();
    ~VideoPlayer() override;

    virtual void setFileName(const std::string& name);
    virtual const std::string& getFileName() const;
    virtual void setURL(const std::string& address);
    virtual const std::string& getURL() const;
    virtual void play();
    virtual void pause();
    virtual void resume();
    virtual void stop();
    virtual void seekTo(float seconds);
    virtual bool isPlaying() const;
    virtual void setKeepAspectRatioEnabled(bool enabled);
    virtual bool isKeepAspectRatioEnabled() const;
    virtual void setFullScreenEnabled(bool enabled);
    virtual bool isFullScreenEnabled() const;
    // The target is not retained; a later call replaces the listener.
    virtual void addEventListener(engine::Ref* target, ccVideoPlayerCallback callback);
    virtual void onPlayEvent(int event);

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;

private:
    bool m_playing;
    bool m_fullScreen;
    bool m_keepAspectRatio;
    std::string m_source;
    bool m_sourceIsUrl;
    int m_index;
    engine::Ref* m_target;
    ccVideoPlayerCallback m_callback;
};
