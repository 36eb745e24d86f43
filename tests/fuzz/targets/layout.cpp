// Layout files of the UI editor, read into widget trees.
#include "engine/widgets/LayoutReader.h"
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = qvfuzz::FuzzInput::writeFile("fuzz.json", data, size);
    engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(path);
    qvfuzz::FuzzInput::done();
    return 0;
}
