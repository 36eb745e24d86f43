/*
 * Loads a role's animation file and checks the frame records, flags and shared caches that come
 * out of it. The fixture writes an inline property list into a temporary package and then
 * initialises a role by id, which reads that file. Tests look up animations by name and compare
 * their frames with values traced from the text. The last test loads the same role a second time
 * to see which objects are shared and what unloading removes.
 */
#include "engine/base/Array.h"
#include "game/data/hub/DataCacheManager.h"
#include "game/data/hub/VZAnimateData.h"
#include "game/data/hub/VZAnimateFrameData.h"
#include "game/data/hub/VZAttackHurtData.h"
#include "game/data/hub/VZRoleData.h"
#include "tests/support/DataPackage.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Values separated by "|" run over successive frames, beginning with the frame that holds them,
// and so do the comma separated values of r. In scale the comma separates x from y instead, and in
// sd it does so within each step. The letter a leaves an axis at its default. The plain string in
// the frame list and the top level note are there to be skipped.
const char* const kRoleFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>fade</key><dict>
    <key>an</key><array>
      <dict><key>fn</key><string>f0.png</string><key>alpha</key><string>100|50|0</string>
            <key>sd</key><string>a,5|3,a</string><key>in</key><string>2,1</string>
            <key>r</key><string>10,20</string></dict>
      <dict><key>fn</key><string>f1.png</string></dict>
      <dict><key>fn</key><string>f2.png</string><key>scale</key><string>2,a</string></dict>
      <dict><key>fn</key><string>f3.png</string></dict>
      <string>not a frame</string>
      <dict><key>fn</key><string>f4.png</string></dict>
    </array>
  </dict>
  <key>flags</key><dict>
    <key>isr</key><string>TRUE</string><key>ip</key><string>true</string>
    <key>an</key><array>
      <dict><key>s</key><string></string>
            <key>ar</key><dict><key>x</key><string>1</string><key>width</key><string>9</string></dict></dict>
      <dict><key>ar</key><dict><key>x</key><string>1</string><key>width</key><string>9</string></dict>
            <key>fx</key><string>1</string><key>hid</key><string>hit_a1</string></dict>
      <dict><key>s</key><string>boom</string><key>c</key><string>3</string>
            <key>tp</key><dict><key>x</key><string>4</string><key>y</key><string>5</string></dict></dict>
    </array>
  </dict>
  <key>note</key><string>skipped</string>
</dict></plist>
)";

// The cast is unchecked, so the index must name an existing frame.
VZAnimateFrameData* frameAt(VZAnimateData* animation, unsigned int index)
{
    return static_cast<VZAnimateFrameData*>(animation->getFrames()->objectAtIndex(index));
}

class AnimationRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before the role reads it.
        std::ofstream(m_package.packageFile("7001Data.plist")) << kRoleFile;
        m_role = VZRoleData::create();
        m_role->initWithID("7001");
    }

    VZAnimateData* animation(const char* name)
    {
        return static_cast<VZAnimateData*>(m_role->getAnimations()->objectForKey(name));
    }

    qvtest::DataPackage m_package{{}};
    VZRoleData* m_role = nullptr;
};

TEST_F(AnimationRecords, TracksRunOverTheFollowingFrames)
{
    VZAnimateData* fade = animation("fade");
    ASSERT_NE(fade, nullptr);
    // The list has six entries, but the plain string among them makes no frame.
    ASSERT_EQ(fade->getFrames()->count(), 5u);
    struct Expected {
        float alpha, speedX, speedY, rotation, scaleX, scaleY;
        int index;
        const char* roleFrame;
    };
    // Alpha is given in percent of 255, so 100|50|0 becomes 255, 127.5 and 0 on frames 0 to 2, and
    // frame 3 is back at the default 255. The sd steps "a,5" and "3,a" set y on frame 0 and x on
    // frame 1, with -9999 marking an axis that is not set. Rotation 10,20 covers frames 0 and 1,
    // while scale "2,a" affects frame 2 alone, with y left at 1.
    const Expected expected[] = {
        {255.0f, -9999.0f, 5.0f, 10.0f, 1.0f, 1.0f, 1, "7001_role/f0.png"},
        {127.5f, 3.0f, -9999.0f, 20.0f, 1.0f, 1.0f, 0, "7001_role/f1.png"},
        {0.0f, -9999.0f, -9999.0f, 0.0f, 2.0f, 1.0f, 0, "7001_role/f2.png"},
        {255.0f, -9999.0f, -9999.0f, 0.0f, 1.0f, 1.0f, 0, "7001_role/f3.png"},
        {255.0f, -9999.0f, -9999.0f, 0.0f, 1.0f, 1.0f, 0, "7001_role/f4.png"},
    };
    for (unsigned int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const VZAnimateFrameData* frame = frameAt(fade, i);
        EXPECT_FLOAT_EQ(frame->m_alpha, expected[i].alpha);
        EXPECT_FLOAT_EQ(frame->m_speedX, expected[i].speedX);
        EXPECT_FLOAT_EQ(frame->m_speedY, expected[i].speedY);
        EXPECT_FLOAT_EQ(frame->m_rotation, expected[i].rotation);
        EXPECT_FLOAT_EQ(frame->m_scaleX, expected[i].scaleX);
        EXPECT_FLOAT_EQ(frame->m_scaleY, expected[i].scaleY);
        EXPECT_EQ(frame->m_beAttackIndex, expected[i].index);
        EXPECT_EQ(frame->m_roleFrameName, expected[i].roleFrame);
        EXPECT_EQ(frame->m_animationName, "fade");
        EXPECT_EQ(frame->getAnimateData(), fade);
    }
    EXPECT_EQ(frameAt(fade, 0)->m_effectDownFrameName, "7001_effdown/f0.png");
}

TEST_F(AnimationRecords, OnlyExactTrueSetsAFlagAndAnEmptySoundEndsTheFrame)
{
    // The note entry is a string and not a dictionary, so two animations remain.
    EXPECT_EQ(m_role->getAnimations()->count(), 2u);
    VZAnimateData* flags = animation("flags");
    ASSERT_NE(flags, nullptr);
    // The file holds TRUE in capitals, which does not count as true.
    EXPECT_FALSE(flags->hasRoleFrames());
    EXPECT_TRUE(flags->hasEffectUp());
    EXPECT_TRUE(flags->hasEffectDown());
    EXPECT_EQ(flags->getAttackKey(), "7001_flags");

    const VZAnimateFrameData* silent = frameAt(flags, 0);
    // This frame has the same ar dictionary as the next one, but its empty sound stops the reading
    // before the rectangle. A missing sound key, as in the next frame, does not.
    EXPECT_EQ(silent->m_attackRect, engine::Rect());
    EXPECT_TRUE(silent->m_soundPath.empty());
    const VZAnimateFrameData* noSoundKey = frameAt(flags, 1);
    // The file gives x and width; the missing y and height read as 0.
    EXPECT_EQ(noSoundKey->m_attackRect, engine::Rect(1, 0, 9, 0));
    EXPECT_TRUE(noSoundKey->m_flipAllowed);
    EXPECT_EQ(noSoundKey->m_hitName, "hit_a1");
    // Without a rectangle in the file, the origin stays at -9999 as the mark for not set.
    EXPECT_EQ(noSoundKey->m_throwRect, engine::Rect(-9999, -9999, 0, 0));
    const VZAnimateFrameData* loud = frameAt(flags, 2);
    // The path is put together from the role id and the short sound name.
    EXPECT_EQ(loud->m_soundPath, "sound/role/7001/boom.mp3");
    EXPECT_EQ(loud->m_animationStatus, "3");
    EXPECT_EQ(loud->m_throwPoint, engine::Point(4, 5));
}

TEST_F(AnimationRecords, FileParsedOnceAttackSharedAndUnloadGivesCacheEntriesBack)
{
    DataCacheManager* cache = DataCacheManager::shareManager();
    VZRoleData* again = VZRoleData::create();
    again->initWithID("7001");
    // The fixture has already loaded this role, so a count of 1 shows that the second load reused
    // the parsed file.
    EXPECT_EQ(cache->getDicAnimateDataCache()->count(), 1u);
    VZAnimateData* flags = animation("flags");
    VZAnimateData* otherFlags =
        static_cast<VZAnimateData*>(again->getAnimations()->objectForKey("flags"));
    // Both roles point at the same parsed entry and the same attack object, compared by address.
    EXPECT_EQ(flags->getEntry(), otherFlags->getEntry());
    EXPECT_EQ(flags->getAttackData(), otherFlags->getAttackData());
    EXPECT_EQ(flags->getAttackData(), cache->getDicAttackDataCache()->objectForKey("7001_flags"));
    // The sound must be in the cache now, otherwise the null after unloading would prove nothing.
    ASSERT_NE(cache->getDicSoundCache()->objectForKey("sound/role/7001/boom.mp3"), nullptr);

    // The animation gives back its attack data and the frame its sound, so two calls are needed. A
    // single unload removes the attack entry although a second role was loaded from it too.
    flags->unloadData();
    frameAt(flags, 2)->unloadData();
    EXPECT_EQ(cache->getDicAttackDataCache()->objectForKey("7001_flags"), nullptr);
    EXPECT_EQ(cache->getDicSoundCache()->objectForKey("sound/role/7001/boom.mp3"), nullptr);
}

} // namespace
