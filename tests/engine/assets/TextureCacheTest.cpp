/*
 * Covers loading, sharing, reloading and dropping textures in the shared cache, both directly and
 * in the background. An asynchronous request returns at once; its callback arrives later, while
 * the engine runs a frame on the main thread. The fixture therefore steps frames in a bounded loop
 * and raises a flag around each step, and the receiver copies that flag and its thread when
 * called, so a test can tell where the callback ran. Direct loads need no stepping and are checked
 * right after the call.
 */
#include "engine/assets/FileUtils.h"
#include "engine/assets/Image.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

using namespace engine;

namespace {

// Writes a width x height PNG of one colour into the folder.
void writePng(const std::string& path, int width, int height, uint8_t red)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t pixel[4] = {red, 20, 30, 255};
            std::memcpy(image.pixel(x, y), pixel, 4);
        }
    }
    // ASSERT_TRUE can leave only a function that returns void, which is why this helper has no
    // result.
    ASSERT_TRUE(image.saveToPNG(path));
}

// Records every completion: the texture, the thread and whether the test was inside mainLoop.
class Receiver : public Ref {
public:
    static Receiver* create() { return createWithInit<Receiver>(); }
    bool init() { return true; }

    // The insideLoop pointer is read without a check, so a test must set it before it queues a
    // load.
    void onLoaded(Ref* texture)
    {
        ++calls;
        // A failed load passes no texture, and the cast of a null pointer leaves last null as
        // well.
        last = dynamic_cast<Texture2D*>(texture);
        onMainThread = std::this_thread::get_id() == mainThread;
        duringFrame = *insideLoop;
    }

    int calls = 0;
    Texture2D* last = nullptr;
    bool onMainThread = false;
    bool duringFrame = false;
    // Taken when the receiver is constructed, so it has to be created on the thread that later
    // runs the frames.
    std::thread::id mainThread = std::this_thread::get_id();
    const bool* insideLoop = nullptr;
};

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance()->setPackageRoot(m_package.path());
        writePng(m_package.file("hero.png"), 6, 4, 200);
        writePng(m_package.file("bg.png"), 2, 2, 10);
    }

    // Steps frames until the worker's results are in (bounded), marking that the test is inside
    // mainLoop meanwhile.
    template <typename Done>
    bool stepUntil(Done done)
    {
        // The time limit turns a load that never completes into a failed check instead of a
        // hanging test. A steady clock is used because changes to the system time do not affect
        // it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            m_insideLoop = true;
            m_engine.step();
            m_insideLoop = false;
            // Gives the loading thread a chance to run between frames.
            std::this_thread::yield();
        }
        // The condition is asked once more, so a result that arrived in the very last frame still
        // counts.
        return done();
    }

    bool stepUntilCalled(Receiver* receiver, int calls)
    {
        // The loop stops at the wanted number or above, and the second comparison then rejects
        // surplus calls made by that time.
        return stepUntil([&] { return receiver->calls >= calls; }) && receiver->calls == calls;
    }

    // The folder is declared before the engine, so it outlives the engine when the members are
    // destroyed in reverse order.
    qvtest::TempDir m_package;
    qvtest::HeadlessEngine m_engine;
    bool m_insideLoop = false;
};

} // namespace

TEST_F(TextureCacheTest, AsyncLoadCompletesInsideMainLoopOnTheMainThread)
{
    Receiver* receiver = Receiver::create();
    receiver->insideLoop = &m_insideLoop;
    // The count is noted before the request so that the next check sees just the one reference
    // that the pending load adds.
    const unsigned int references = receiver->getReferenceCount();
    TextureCache::getInstance()->addImageAsync("hero.png", receiver, callfuncO_selector(Receiver::onLoaded));
    EXPECT_EQ(receiver->getReferenceCount(), references + 1); // kept alive until its callback
    // No frame has run yet, so even a load that is already finished must not have called back.
    EXPECT_EQ(receiver->calls, 0);
    receiver->retain(); // survive the frames' pool drains for the checks below
    ASSERT_TRUE(stepUntilCalled(receiver, 1));
    EXPECT_TRUE(receiver->onMainThread);
    EXPECT_TRUE(receiver->duringFrame);
    ASSERT_NE(receiver->last, nullptr);
    EXPECT_EQ(receiver->last->getPixelsWide(), 6);
    EXPECT_EQ(TextureCache::getInstance()->textureForKey("hero.png"), receiver->last);
    // The pending load and the pool have both let go by now, leaving only the reference the test
    // took itself.
    EXPECT_EQ(receiver->getReferenceCount(), 1u);
    // A few more frames show that the callback is not delivered a second time.
    m_engine.step(3);
    EXPECT_EQ(receiver->calls, 1);
    receiver->release();
}

TEST_F(TextureCacheTest, AsyncLoadOfAMissingFileCompletesWithoutATextureAndALogLine)
{
    Receiver* receiver = Receiver::create();
    receiver->insideLoop = &m_insideLoop;
    receiver->retain();
    std::string log;
    testing::internal::CaptureStderr();
    TextureCache::getInstance()->addImageAsync("missing.png", receiver, callfuncO_selector(Receiver::onLoaded));
    // A good file is queued behind the missing one to show that a failure does not stop later
    // requests.
    TextureCache::getInstance()->addImageAsync("bg.png", receiver, callfuncO_selector(Receiver::onLoaded));
    const bool completed = stepUntilCalled(receiver, 2);
    log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(completed);
    EXPECT_TRUE(receiver->duringFrame);
    EXPECT_NE(log.find("missing.png"), std::string::npos) << log;
    EXPECT_EQ(TextureCache::getInstance()->textureForKey("missing.png"), nullptr);
    EXPECT_NE(TextureCache::getInstance()->textureForKey("bg.png"), nullptr);
    // The failed request must release the receiver just as the successful one does.
    EXPECT_EQ(receiver->getReferenceCount(), 1u);
    receiver->release();
}

TEST_F(TextureCacheTest, AsyncCallbackFormsCompleteInTheOrderTheyFinish)
{
    std::vector<std::string> done;
    TextureCache* cache = TextureCache::getInstance();
    cache->addImageAsync("bg.png", [&done](Texture2D* t) { done.push_back(t ? "bg" : "none"); });
    cache->addImageAsync("nothing.jpg", [&done](Texture2D* t) { done.push_back(t ? "?" : "none"); });
    // The same file is requested twice. Both callbacks receive a texture, but the cache ends up
    // with a single entry.
    cache->addImageAsync("bg.png", [&done](Texture2D* t) { done.push_back(t ? "bg" : "none"); });
    ASSERT_TRUE(stepUntil([&done] { return done.size() == 3; }));
    EXPECT_EQ(std::count(done.begin(), done.end(), "bg"), 2);
    EXPECT_EQ(cache->getTextureCount(), 1u);
}

TEST_F(TextureCacheTest, RemovingAndReloadingTextures)
{
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* hero = cache->addImage("hero.png");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(cache->addImage("hero.png"), hero);
    // The full path and the relative name lead to the same entry, so a file is not cached twice
    // under two spellings.
    EXPECT_EQ(cache->textureForKey(m_package.file("hero.png")), hero);
    ASSERT_NE(cache->addImage("bg.png"), nullptr);
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);

    // A texture a sprite holds is in use.
    Sprite* sprite = Sprite::createWithTexture(hero);
    // The scene keeps the sprite alive, and the sprite in turn keeps hero in use, while nothing
    // but the cache holds bg.png.
    m_engine.scene()->addChild(sprite);
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->textureForKey("hero.png"), hero);
    EXPECT_EQ(cache->textureForKey("bg.png"), nullptr);

    // Reload decodes the file again.
    writePng(m_package.file("hero.png"), 6, 4, 99);
    cache->reloadAllTextures();
    // The check goes through the old pointer: reloading replaces the pixels inside the existing
    // texture, so sprites that hold it see the new picture.
    EXPECT_EQ(hero->getImage().pixel(0, 0)[0], 99);

    cache->removeTextureForKey("hero.png");
    EXPECT_EQ(cache->textureForKey("hero.png"), nullptr);
    // Removal drops only the reference of the cache. A later addImage of this name would no longer
    // find this entry.
    EXPECT_EQ(sprite->getTexture(), hero); // the sprite still holds it
    cache->addImage("bg.png");
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(TextureCacheTest, BrokenImageFileYieldsNothing)
{
    // The file exists and has the right extension, so the failure comes from decoding and not from
    // the lookup.
    std::ofstream(m_package.file("broken.png")) << "this is not a png";
    EXPECT_EQ(TextureCache::getInstance()->addImage("broken.png"), nullptr);
    EXPECT_EQ(Sprite::create("broken.png"), nullptr);
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
}
