#pragma once

#include <vector>

namespace engine {
class Ref;
} // namespace engine

class UIObject;

// Where a wrapper puts its screen (w, h the window, sw, sh the screen's content size).
enum class UIPlacement {
    Centred, // ((w - sw) / 2, (h - sh) / 2), for screens placed by their lower-left corner
    Middle,  // (w / 2, h / 2), for views that centre themselves on their position
    Shifted, // centred plus (55, 32)
    Origin,  // (0, 0)
    Own,     // the position the screen gave itself
};

// What a wrapper's tick reaches while its screen exists.
enum class UITick {
    None,
    Screen,     // the screen's tick(dt)
    Presenter,  // the tick(dt) of the view's presenter
    ResultTime, // the screen's UpdateGameResultTime()
};

// The wrapper's answer to the Android back key.
enum class UIBackKey {
    Yes,
    No,
    NotWhileBuying, // refused while the screen's purchase runs
};

// Builds a wrapper; the argument is showUIById's, handed on only to the screens that take one.
using UICreator = UIObject* (*)(engine::Ref* param);

template <typename Wrapper>
UIObject* createWrapper(engine::Ref*)
{
    return Wrapper::create();
}

template <typename Wrapper>
UIObject* createWrapperWith(engine::Ref* param)
{
    return Wrapper::create(param);
}

// One row of the id table. A row without a creator opens a placeholder screen named after the
// screen class until that screen is built.
struct UIIdEntry {
    int id;
    const char* wrapper;
    const char* screen;
    int owner; // the subsystem that builds the screen
    bool withParam;
    UIPlacement placed;
    UITick tick;
    UIBackKey backKey;
    UICreator create;
};

// The one table from UI id to screen wrapper (see docs/ui-registry.md). Static-only.
class UIIdTable {
public:
    static const std::vector<UIIdEntry>& entries();
    // The row of the id, or nothing for an id without a screen.
    static const UIIdEntry* find(int id);
    // A wrapper for the id (its creator, else a placeholder), or nothing.
    static UIObject* create(int id, engine::Ref* param);
    // Binds a creator to a listed id at run time; false for an id not in the table.
    static bool setCreator(int id, UICreator creator);

    UIIdTable() = delete;

private:
    static std::vector<UIIdEntry>& rows();
};
