#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class Application;

// What the host's renderer glue asks of the engine; the JNI entry points of the Java glue
// class forward here. Touch positions are frame pixels with the origin at the top left.
// Static-only.
class RendererGlue {
public:
    using ApplicationFactory = Application* (*)();

    // Set by the library's load hook: makes the application delegate on the first initialise.
    static void setApplicationFactory(ApplicationFactory factory);

    static void setPaths(const std::string& packageRoot, const std::string& writableDirectory);
    // The first call sizes the GL view and runs the application; later calls mean the
    // surface was recreated: shaders and textures are reloaded and "event_come_to_foreground"
    // is posted.
    static void initialise(int width, int height);
    // Runs one frame and draws it into the frame-sized picture the host shows.
    static void frame(float deltaSeconds);
    // Saves the last drawn frame as a PNG file; false before the first initialise or when the
    // file cannot be written.
    static bool saveScreenshot(const std::string& path);
    // The last drawn frame as 0xRRGGBB pixels seen over black, rows from the top, for a host
    // window; false before the first initialise or when count is not the frame's pixel count.
    static bool copyFrame(int32_t* pixels, size_t count);
    // Whether the running scene shows a node of that class (its name without namespaces) or
    // with that node name, itself and every parent visible: what a host waits for before a
    // picture of a screen.
    static bool shows(const std::string& kind);

    static void touchBegan(int id, float x, float y);
    static void touchMoved(int id, float x, float y);
    static void touchEnded(int id, float x, float y);
    static void touchCancelled(int id, float x, float y);

    // Typed text for the receiver that holds the keyboard; one or more whole characters of UTF-8.
    static void insertText(const std::string& text);
    static void deleteBackward();
    // The return key.
    static void finishInput();

    // True when the application handled the key.
    static bool backKey();
    static void pause();
    static void resume();

    RendererGlue() = delete;
};

} // namespace engine
