#pragma once

#include "engine/base/Selectors.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class Image;
class Ref;
class Texture2D;

// Textures by key: the full path of the file (through FileUtils), or the name as given when it
// resolves to nothing. Asynchronous loads read and decode on a worker thread and complete on the
// main thread inside Director::mainLoop, in the order the worker finishes them; a load that fails
// completes too, with a log line and no texture.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The cached texture, or the file decoded and cached now; nullptr (logged) when it fails.
    Texture2D* addImage(const std::string& path);
    // Caches a texture of the image under the key (replacing one there).
    Texture2D* addImage(const Image& image, const std::string& key);
    // The target is retained until its callback has run; the callback gets the texture or nullptr.
    void addImageAsync(const std::string& path, Ref* target, SEL_CallFuncO selector);
    void addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback);

    Texture2D* textureForKey(const std::string& key) const;
    // The key of a cached texture, "" when it is not cached.
    std::string getKeyForTexture(const Texture2D* texture) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops textures nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // Decodes every cached texture again from its file (after the drawing context was lost).
    void reloadAllTextures();
    size_t getTextureCount() const { return m_textures.size(); }
    // Asynchronous loads not yet handed to the main thread (queued or being decoded), so that a
    // scripted run can let them finish before its next frame.
    int getPendingAsyncCount() const { return m_pending; }

private:
    struct Job {
        std::string fullPath;
        std::string key;
        std::function<void(Texture2D*)> callback;
    };

    TextureCache() = default;
    std::string keyFor(const std::string& path) const;
    void startWorker();
    void workerLoop();
    void complete(const Job& job, const Image* image, const std::string& error);

    std::map<std::string, Texture2D*> m_textures;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::thread m_worker;
    std::atomic<int> m_pending{0};
};

} // namespace engine
