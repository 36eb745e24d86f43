#pragma once

#include <map>
#include <set>
#include <string>

namespace engine {

// The game's audio engine. There is no sound device: it keeps the state a game (or a test) can
// ask for and checks that the files exist. A missing file is logged and never counts as playing.
// Effects have no length here, so an effect plays until it is stopped.
class SimpleAudioEngine {
public:
    static SimpleAudioEngine* getInstance();

    void preloadBackgroundMusic(const std::string& path);
    void playBackgroundMusic(const std::string& path, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    bool willPlayBackgroundMusic() const;
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const;
    void setBackgroundMusicVolume(float volume);

    // 0 when the file cannot be found; ids count up from 1 and are never reused.
    unsigned int playEffect(const std::string& path, bool loop = false);
    void stopEffect(unsigned int id);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    float getEffectsVolume() const;
    void setEffectsVolume(float volume);
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);

    // State for tests and diagnostics.
    const std::string& getBackgroundMusicFile() const { return m_musicFile; }
    bool isBackgroundMusicLooping() const { return m_musicLoop; }
    bool isBackgroundMusicPaused() const { return m_musicPaused; }
    bool isBackgroundMusicLoaded() const { return m_musicLoaded; }
    bool isEffectPlaying(unsigned int id) const;
    bool isEffectPaused(unsigned int id) const;
    bool isEffectLooping(unsigned int id) const;
    std::string getEffectFile(unsigned int id) const;
    size_t getPlayingEffectCount() const;
    bool isEffectPreloaded(const std::string& path) const;

private:
    struct Effect {
        std::string path;
        bool loop = false;
        bool paused = false;
    };

    SimpleAudioEngine() = default;
    bool exists(const std::string& path, const char* what) const;

    std::string m_musicFile;
    bool m_musicLoop = false;
    bool m_musicPlaying = false;
    bool m_musicPaused = false;
    bool m_musicLoaded = false;
    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    unsigned int m_nextEffectId = 1;
    std::map<unsigned int, Effect> m_effects;
    std::set<std::string> m_preloaded;
};

} // namespace engine
