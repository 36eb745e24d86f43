/*
 * Keeps one reference to each cached texture in a map and hands out borrowed pointers. Synchronous
 * loads look in the map, then read, decode and store in one call. Asynchronous loads pass a job
 * through a mutex-guarded queue to a single worker, which reads and decodes, and then posts the
 * completion to the main thread. The mutex covers the queue and the worker's start but not the
 * texture map, so the map must be used on the main thread only.
 */
#include "engine/assets/TextureCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/Image.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Director.h"
#include "engine/base/Console.h"

#include <memory>
#include <vector>

namespace engine {

TextureCache* TextureCache::getInstance()
{
    static TextureCache* cache = new TextureCache();
    return cache;
}

std::string TextureCache::keyFor(const std::string& path) const
{
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    const std::string key = keyFor(path);
    if (Texture2D* cached = textureForKey(key)) {
        return cached;
    }
    Image image;
    const std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(key);
    if (bytes.empty() || !image.initWithFileData(bytes.data(), bytes.size())) {
        Console::log("texture: cannot load \"%s\": %s", path.c_str(),
            bytes.empty() ? "no such file" : image.getError().c_str());
        return nullptr;
    }
    Texture2D* texture = addImage(image, key);
    if (texture) {
        texture->setFilePath(key);
    }
    return texture;
}

// The map takes over the reference that new created, so the caller gets a borrowed pointer and
// must retain it to keep it beyond removal from the cache. An image that cannot become a texture
// leaves an existing entry in place, because the old one is removed only after the new one is
// ready.
Texture2D* TextureCache::addImage(const Image& image, const std::string& key)
{
    Texture2D* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    removeTextureForKey(key);
    m_textures[key] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, Ref* target, SEL_CallFuncO selector)
{
    // Released with the callback: after it ran, or when the frame loop drops pending work.
    std::shared_ptr<Ref> kept;
    if (target) {
        target->retain();
        // All copies of the callback share this one pointer, so the single retain is matched by a
        // single release when the last copy goes away.
        kept.reset(target, [](Ref* object) { object->release(); });
    }
    addImageAsync(path, [kept, selector](Texture2D* texture) {
        if (kept && selector) {
            (kept.get()->*selector)(texture);
        }
    });
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback)
{
    // The cache is not consulted here; a path that is already cached is still decoded, and
    // complete() then keeps the cached texture.
    Job job{FileUtils::getInstance()->fullPathForFilename(path), keyFor(path), std::move(callback)};
    if (job.fullPath.empty()) {
        job.fullPath = path;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // Counted before the worker can see the job, so the count cannot drop below zero.
        ++m_pending;
    }
    startWorker();
    m_wake.notify_one();
}

void TextureCache::startWorker()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The check and the start happen under the lock, so simultaneous first requests create just
    // one thread.
    if (!m_worker.joinable()) {
        m_worker = std::thread([this] { workerLoop(); });
    }
}

void TextureCache::workerLoop()
{
    while (true) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The condition is tested before sleeping and after each wake-up, so a job queued
            // before the worker got here is not missed and a spurious wake-up does no harm.
            m_wake.wait(lock, [this] { return !m_jobs.empty(); });
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Reading and decoding run without the lock, so new requests can be queued meanwhile. The
        // image is shared because the posted function outlives this pass of the loop.
        auto image = std::make_shared<Image>();
        const std::vector<unsigned char> bytes = FileUtils::getInstance()->getDataFromFile(job.fullPath);
        std::string error;
        if (bytes.empty()) {
            error = "no such file";
        } else if (!image->initWithFileData(bytes.data(), bytes.size())) {
            error = image->getError();
        }
        auto shared = std::make_shared<Job>(std::move(job));
        Director::getInstance()->performInMainThread([this, shared, image, error] {
            complete(*shared, error.empty() ? image.get() : nullptr, error);
        });
        // Lowered only after the completion has been posted: a count of zero means every result
        // has been handed over, not that every callback has run.
        --m_pending;
    }
}

void TextureCache::complete(const Job& job, const Image* image, const std::string& error)
{
    // Another load may have cached the same key while this one was decoding. Keeping that texture
    // lets two requests for one file receive the same object, and the second image is dropped. It
    // also means a failed load still delivers a texture if one is cached by now.
    Texture2D* texture = textureForKey(job.key);
    if (!texture && image) {
        texture = addImage(*image, job.key);
        if (texture) {
            texture->setFilePath(job.fullPath);
        }
    }
    if (!texture) {
        Console::log("texture: cannot load \"%s\": %s", job.fullPath.c_str(), error.c_str());
    }
    if (job.callback) {
        job.callback(texture);
    }
}

Texture2D* TextureCache::textureForKey(const std::string& key) const
{
    auto found = m_textures.find(key);
    // The name is tried as given first, which finds generated textures under their own keys; only
    // then is it resolved to a full path.
    if (found == m_textures.end()) {
        found = m_textures.find(keyFor(key));
    }
    return found == m_textures.end() ? nullptr : found->second;
}

std::string TextureCache::getKeyForTexture(const Texture2D* texture) const
{
    for (const auto& entry : m_textures) {
        if (entry.second == texture) {
            return entry.first;
        }
    }
    return "";
}

void TextureCache::removeTexture(Texture2D* texture)
{
    const std::string key = getKeyForTexture(texture);
    if (!key.empty()) {
        removeTextureForKey(key);
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    auto found = m_textures.find(key);
    if (found == m_textures.end()) {
        found = m_textures.find(keyFor(key));
    }
    if (found != m_textures.end()) {
        // The pointer is taken before erase() invalidates the iterator, and the reference is given
        // up once the map no longer lists the texture.
        Texture2D* texture = found->second;
        m_textures.erase(found);
        texture->release();
    }
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference, so nobody else holds the texture.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures()
{
    std::map<std::string, Texture2D*> textures;
    // Swapping first leaves the cache already empty for whatever code the releases run.
    textures.swap(m_textures);
    for (auto& entry : textures) {
        entry.second->release();
    }
}

void TextureCache::reloadAllTextures()
{
    for (auto& entry : m_textures) {
        // The texture objects stay the same, so holders see the new pixels without fetching them
        // again. Textures without a file path keep what they have.
        entry.second->reload();
    }
}

} // namespace engine
