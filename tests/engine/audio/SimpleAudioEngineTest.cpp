/*
 * Checks the state that the audio engine keeps for one background track and for any number of
 * effects. Everything goes through a singleton that is shared by the tests, so each test starts
 * its own music or effects and works with fresh temporary files. Music is followed by its file
 * name and its playing and paused states, effects by the number returned when they start.
 */
#include "engine/audio/SimpleAudioEngine.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::SimpleAudioEngine;

namespace {

std::string makeSound(const qvtest::TempDir& dir, const std::string& name)
{
    // Three bytes are enough here: the tests need a file that exists and is accepted for playing,
    // not audible sound.
    std::ofstream(dir.file(name)) << "ID3";
    return dir.file(name);
}

} // namespace

TEST(SimpleAudioEngineTest, BackgroundMusicFollowsPlayPauseResumeStop)
{
    qvtest::TempDir dir;
    std::string music = makeSound(dir, "mainbg.mp3");
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();

    audio->playBackgroundMusic(music, true);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicLooping());
    EXPECT_EQ(music, audio->getBackgroundMusicFile());

    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->isBackgroundMusicPaused());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    // Passing false stops the music but keeps the track, so rewinding can start it again; passing
    // true further down also forgets the file, and rewinding then does nothing.
    audio->stopBackgroundMusic(false);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio->willPlayBackgroundMusic());
    audio->rewindBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    audio->stopBackgroundMusic(true);
    EXPECT_FALSE(audio->willPlayBackgroundMusic());
    EXPECT_EQ("", audio->getBackgroundMusicFile());
    audio->rewindBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST(SimpleAudioEngineTest, MissingMusicIsRememberedAsNotPlaying)
{
    qvtest::TempDir dir;
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();
    audio->playBackgroundMusic(dir.file("absent.mp3"), true);

    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // The name is kept even though the file is absent, and resuming must not turn that into
    // playing.
    EXPECT_EQ(dir.file("absent.mp3"), audio->getBackgroundMusicFile());
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST(SimpleAudioEngineTest, EffectsAreTrackedById)
{
    qvtest::TempDir dir;
    std::string menu = makeSound(dir, "menu.mp3");
    std::string hit = makeSound(dir, "hit.mp3");
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();

    unsigned int first = audio->playEffect(menu);
    // This effect loops, so it does not end by itself before the later checks.
    unsigned int second = audio->playEffect(hit, true);
    EXPECT_NE(0u, first);
    EXPECT_NE(first, second);
    // Zero marks an effect that could not start, and such a call does not add to the count of two
    // below.
    EXPECT_EQ(0u, audio->playEffect(dir.file("absent.mp3")));
    EXPECT_EQ(2u, audio->getPlayingEffectCount());
    EXPECT_TRUE(audio->isEffectLooping(second));

    audio->pauseEffect(first);
    EXPECT_TRUE(audio->isEffectPaused(first));
    EXPECT_TRUE(audio->isEffectPlaying(second));
    audio->pauseAllEffects();
    // Paused effects keep their numbers but do not count as playing, so the count drops to 0 and
    // returns to 2 after everything is resumed.
    EXPECT_EQ(0u, audio->getPlayingEffectCount());
    audio->resumeEffect(second);
    EXPECT_TRUE(audio->isEffectPlaying(second));
    audio->resumeAllEffects();
    EXPECT_EQ(2u, audio->getPlayingEffectCount());

    audio->stopEffect(first);
    EXPECT_FALSE(audio->isEffectPlaying(first));
    // Unloading a file also stops the effect still playing from it. Playing it again loads the
    // file anew and gives a different number.
    audio->unloadEffect(hit);
    EXPECT_FALSE(audio->isEffectPlaying(second));
    EXPECT_NE(second, audio->playEffect(hit));
    audio->stopAllEffects();
    EXPECT_EQ(0u, audio->getPlayingEffectCount());
}

TEST(SimpleAudioEngineTest, PreloadAndVolumes)
{
    qvtest::TempDir dir;
    std::string menu = makeSound(dir, "menu.mp3");
    SimpleAudioEngine* audio = SimpleAudioEngine::getInstance();

    audio->preloadEffect(menu);
    // Preloading an absent file is tolerated and leaves it marked as not preloaded.
    audio->preloadEffect(dir.file("absent.mp3"));
    EXPECT_TRUE(audio->isEffectPreloaded(menu));
    EXPECT_FALSE(audio->isEffectPreloaded(dir.file("absent.mp3")));
    audio->unloadEffect(menu);
    EXPECT_FALSE(audio->isEffectPreloaded(menu));

    audio->setBackgroundMusicVolume(0.0f);
    // Volumes are limited to 1, so 3.0 is read back as 1.0, while the 0.0 set for the music is
    // kept unchanged.
    audio->setEffectsVolume(3.0f);
    EXPECT_FLOAT_EQ(0.0f, audio->getBackgroundMusicVolume());
    EXPECT_FLOAT_EQ(1.0f, audio->getEffectsVolume());
}
