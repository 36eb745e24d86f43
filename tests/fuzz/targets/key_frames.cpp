// Key-frame animation files, read plain like the packaged ones.
#include "game/ui/animation/FrameAction.h"
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The file is written with .sc at the end of its name, while initData is given the name
    // without it; change the two together.
    qvfuzz::FuzzInput::writeFile("fuzz_actions.txt.sc", data, size);
    FrameAction action;
    if (action.initData(qvfuzz::FuzzInput::directory() + "fuzz_actions.txt", "a")) {
        for (const char* track : {"move", "rotate", "scale", "opacity"}) {
            action.frameAction(track);
        }
    }
    qvfuzz::FuzzInput::done();
    return 0;
}
