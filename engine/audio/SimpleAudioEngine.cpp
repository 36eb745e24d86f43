/*
 * Tracks what would be playing without producing sound. Music is one track described by a file
 * name and a few flags, while effects are entries in a map keyed by id, present from start to
 * stop. Starting or preloading goes through one file check, and the other calls only change or
 * read this state. Paths are stored and compared exactly as given.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include "engine/assets/FileUtils.h"
#include "engine/platform/ConsoleLog.h"

#include <algorithm>

namespace engine {

namespace {

// Limits a volume to 0 through 1: 1.5 becomes 1 and -0.2 becomes 0.
float clampVolume(float volume)
{
    return std::min(1.0f, std::max(0.0f, volume));
}

} // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance()
{
    static SimpleAudioEngine* instance = new SimpleAudioEngine();
    return instance;
}

bool SimpleAudioEngine::exists(const std::string& path, const char* what) const
{
    if (!path.empty() && FileUtils::getInstance()->isFileExist(path)) {
        return true;
    }
    consoleLog("SimpleAudioEngine: %s file not found: %s", what, path.c_str());
    return false;
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& path)
{
    if (exists(path, "music")) {
        m_musicFile = path;
        m_musicLoaded = true;
    }
}

// The new request replaces the old track even when its file is missing: the earlier music then
// counts as stopped, while the file name and loop flag are those of the failed request.
void SimpleAudioEngine::playBackgroundMusic(const std::string& path, bool loop)
{
    m_musicFile = path;
    m_musicLoop = loop;
    m_musicPaused = false;
    m_musicPlaying = exists(path, "music");
    m_musicLoaded = m_musicPlaying;
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData)
{
    m_musicPlaying = false;
    m_musicPaused = false;
    // Without releaseData the track stays loaded, so willPlayBackgroundMusic() remains true and
    // rewindBackgroundMusic() can start it again.
    if (releaseData) {
        m_musicLoaded = false;
        m_musicFile.clear();
    }
}

void SimpleAudioEngine::pauseBackgroundMusic()
{
    // Pausing without music playing is ignored, so a stopped track does not become paused.
    if (m_musicPlaying) {
        m_musicPaused = true;
    }
}

void SimpleAudioEngine::resumeBackgroundMusic()
{
    m_musicPaused = false;
}

// No position is kept, so rewinding means playing and not paused. It also starts a track that was
// only preloaded or was stopped without being released.
void SimpleAudioEngine::rewindBackgroundMusic()
{
    if (m_musicLoaded) {
        m_musicPlaying = true;
        m_musicPaused = false;
    }
}

bool SimpleAudioEngine::willPlayBackgroundMusic() const
{
    return m_musicLoaded;
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const
{
    return m_musicPlaying && !m_musicPaused;
}

float SimpleAudioEngine::getBackgroundMusicVolume() const
{
    return m_musicVolume;
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    m_musicVolume = clampVolume(volume);
}

unsigned int SimpleAudioEngine::playEffect(const std::string& path, bool loop)
{
    if (!exists(path, "effect")) {
        return 0;
    }
    // The id is taken only after the file check, so a failed call uses none up: success, failure,
    // success gives 1, 0, 2. Each call makes its own entry, so one file can play several times at
    // once.
    unsigned int id = m_nextEffectId++;
    m_effects[id] = Effect{path, loop, false};
    return id;
}

void SimpleAudioEngine::stopEffect(unsigned int id)
{
    m_effects.erase(id);
}

void SimpleAudioEngine::pauseEffect(unsigned int id)
{
    auto it = m_effects.find(id);
    if (it != m_effects.end()) {
        it->second.paused = true;
    }
}

void SimpleAudioEngine::resumeEffect(unsigned int id)
{
    auto it = m_effects.find(id);
    if (it != m_effects.end()) {
        it->second.paused = false;
    }
}

void SimpleAudioEngine::pauseAllEffects()
{
    for (auto& entry : m_effects) {
        entry.second.paused = true;
    }
}

void SimpleAudioEngine::resumeAllEffects()
{
    for (auto& entry : m_effects) {
        entry.second.paused = false;
    }
}

void SimpleAudioEngine::stopAllEffects()
{
    m_effects.clear();
}

float SimpleAudioEngine::getEffectsVolume() const
{
    return m_effectsVolume;
}

void SimpleAudioEngine::setEffectsVolume(float volume)
{
    m_effectsVolume = clampVolume(volume);
}

// Preloading only records the path; playEffect() does not require it and checks the file itself.
void SimpleAudioEngine::preloadEffect(const std::string& path)
{
    if (exists(path, "effect")) {
        m_preloaded.insert(path);
    }
}

// Also stops every running effect of that file, paused ones included. erase() returns the
// following entry, which keeps the loop valid while it removes.
void SimpleAudioEngine::unloadEffect(const std::string& path)
{
    m_preloaded.erase(path);
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        it = it->second.path == path ? m_effects.erase(it) : std::next(it);
    }
}

// An id that was stopped or never issued is neither playing nor paused, so both queries return
// false for it.
bool SimpleAudioEngine::isEffectPlaying(unsigned int id) const
{
    auto it = m_effects.find(id);
    return it != m_effects.end() && !it->second.paused;
}

bool SimpleAudioEngine::isEffectPaused(unsigned int id) const
{
    auto it = m_effects.find(id);
    return it != m_effects.end() && it->second.paused;
}

bool SimpleAudioEngine::isEffectLooping(unsigned int id) const
{
    auto it = m_effects.find(id);
    return it != m_effects.end() && it->second.loop;
}

std::string SimpleAudioEngine::getEffectFile(unsigned int id) const
{
    auto it = m_effects.find(id);
    return it != m_effects.end() ? it->second.path : std::string();
}

size_t SimpleAudioEngine::getPlayingEffectCount() const
{
    // Paused effects are left out: three started and one paused gives 2.
    return static_cast<size_t>(std::count_if(m_effects.begin(), m_effects.end(),
        [](const auto& entry) { return !entry.second.paused; }));
}

bool SimpleAudioEngine::isEffectPreloaded(const std::string& path) const
{
    return m_preloaded.count(path) != 0;
}

} // namespace engine
