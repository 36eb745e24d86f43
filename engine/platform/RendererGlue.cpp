/*
 * Connects the host's lifecycle, frames and input to the engine's singletons. The host sets the
 * paths and the factory first, then calls initialise, which builds the renderer and launches the
 * application; frame then drives the director. Input calls before that are dropped, as
 * g_initialised guards them. Touches are converted to world coordinates here, so the dispatcher
 * doesn't see frame pixels.
 */
#include "engine/platform/RendererGlue.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/ShaderCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Console.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/TouchDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ImeDispatcher.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {

namespace {

RendererGlue::ApplicationFactory g_factory = nullptr;
bool g_initialised = false;
Renderer* g_renderer = nullptr;

// Null before the first initialise, which the four touch functions use as their signal to ignore
// the event.
TouchDispatcher* touches()
{
    return g_initialised ? Director::getInstance()->getTouchDispatcher() : nullptr;
}

Point world(float x, float y)
{
    return GLView::getInstance()->convertToWorld(x, y);
}

// The node's class name without its namespaces.
std::string className(const Node& node)
{
    int status = 0;
    // The demangled name is allocated with malloc, so it is copied into text and then freed; on
    // failure name is null and the raw type name is used. "engine::Scene" ends up as "Scene".
    char* name = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : typeid(node).name();
    std::free(name);
    const size_t last = text.rfind("::");
    return last == std::string::npos ? text : text.substr(last + 2);
}

bool showsKind(const Node* node, const std::string& kind)
{
    // An invisible node ends the search of its whole subtree, so a match always has visible
    // parents.
    if (!node->isVisible()) {
        return false;
    }
    if (node->getName() == kind || className(*node) == kind) {
        return true;
    }
    for (const Node* child : node->getChildren()) {
        if (showsKind(child, kind)) {
            return true;
        }
    }
    return false;
}

} // namespace

void RendererGlue::setApplicationFactory(ApplicationFactory factory)
{
    g_factory = factory;
}

void RendererGlue::setPaths(const std::string& packageRoot, const std::string& writableDirectory)
{
    FileUtils::getInstance()->setPackageRoot(packageRoot);
    FileUtils::getInstance()->setWritablePath(writableDirectory);
}

void RendererGlue::initialise(int width, int height)
{
    if (g_initialised) {
        // The surface was recreated: what lived in the old drawing context is made again, the
        // scene and its state stay as they are.
        ShaderCache::getInstance()->reloadDefaultShaders();
        TextureCache::getInstance()->reloadAllTextures();
        // Posted last, so observers run after the shader and texture reloads have been called.
        NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
        return;
    }
    // Set before the application runs, so glue calls made during launch are accepted. It stays set
    // if the launch fails, and a later call then takes the reload path instead of launching again.
    g_initialised = true;
    GLView::getInstance()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    g_renderer = new Renderer(width, height);
    // The render target and frame size are in place before the application's launch code runs.
    Director::getInstance()->setRenderTarget(g_renderer);
    Application* application = g_factory ? g_factory() : nullptr;
    if (!application) {
        Console::log("RendererGlue: no application to run");
        return;
    }
    if (!application->run()) {
        Console::log("RendererGlue: the application failed to launch");
    }
}

void RendererGlue::frame(float deltaSeconds)
{
    if (!g_initialised) {
        return;
    }
    const Size design = GLView::getInstance()->getDesignResolutionSize();
    // Passed again for each frame because the application can change the design resolution between
    // frames.
    g_renderer->setDesignSize(design.width, design.height);
    Director::getInstance()->mainLoop(deltaSeconds);
}

bool RendererGlue::saveScreenshot(const std::string& path)
{
    if (!g_renderer) {
        Console::log("RendererGlue: no frame to save yet");
        return false;
    }
    return g_renderer->saveToPNG(path);
}

bool RendererGlue::copyFrame(int32_t* pixels, size_t count)
{
    if (!g_renderer) {
        return false;
    }
    // The canvas keeps premultiplied colour, which is the colour over black.
    const std::vector<uint8_t>& rgba = g_renderer->canvas().image().getData();
    // Four bytes per pixel: a 2x2 frame holds 16 bytes and needs a count of 4. Checking first
    // keeps both the read and the write in range.
    if (count * 4 != rgba.size()) {
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* pixel = &rgba[i * 4];
        // Alpha is dropped: bytes 255, 128, 0 become 0xFF8000, and half-transparent white, stored
        // as 128, 128, 128, becomes 0x808080.
        pixels[i] = static_cast<int32_t>((pixel[0] << 16) | (pixel[1] << 8) | pixel[2]);
    }
    return true;
}

bool RendererGlue::shows(const std::string& kind)
{
    // The scene can be null even after initialise, for example when no application was started;
    // the answer is then false.
    const Scene* scene = g_initialised ? Director::getInstance()->getRunningScene() : nullptr;
    return scene && showsKind(scene, kind);
}

void RendererGlue::touchBegan(int id, float x, float y)
{
    if (TouchDispatcher* dispatcher = touches()) {
        dispatcher->touchBegan(id, world(x, y));
    }
}

void RendererGlue::touchMoved(int id, float x, float y)
{
    if (TouchDispatcher* dispatcher = touches()) {
        dispatcher->touchMoved(id, world(x, y));
    }
}

void RendererGlue::touchEnded(int id, float x, float y)
{
    if (TouchDispatcher* dispatcher = touches()) {
        dispatcher->touchEnded(id, world(x, y));
    }
}

void RendererGlue::touchCancelled(int id, float x, float y)
{
    if (TouchDispatcher* dispatcher = touches()) {
        dispatcher->touchCancelled(id, world(x, y));
    }
}

void RendererGlue::insertText(const std::string& text)
{
    // Empty text is not forwarded; a null Java string also arrives as empty text.
    if (g_initialised && !text.empty()) {
        ImeDispatcher::getInstance()->insertText(text);
    }
}

void RendererGlue::deleteBackward()
{
    if (g_initialised) {
        ImeDispatcher::getInstance()->deleteBackward();
    }
}

void RendererGlue::finishInput()
{
    if (g_initialised) {
        ImeDispatcher::getInstance()->finishInput();
    }
}

bool RendererGlue::backKey()
{
    // Null until the factory has made the application, so a key pressed before that is reported as
    // not handled.
    Application* application = Application::getInstance();
    return g_initialised && application && application->applicationDidPressBackKey();
}

void RendererGlue::pause()
{
    Application* application = Application::getInstance();
    if (!g_initialised || !application) {
        return;
    }
    // Touches are cancelled before the application goes to the background, so none is left open
    // while paused. The flush comes last, so that it follows whatever the application stores in
    // its callback.
    Director::getInstance()->getTouchDispatcher()->cancelAllTouches();
    application->applicationDidEnterBackground();
    UserDefault::getInstance()->flush();
}

void RendererGlue::resume()
{
    Application* application = Application::getInstance();
    if (g_initialised && application) {
        application->applicationWillEnterForeground();
    }
}

} // namespace engine
