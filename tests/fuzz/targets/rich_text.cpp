// Rich text: a text cut into runs at its line breaks, then laid out in a width the first byte
// picks.
#include "game/ui/text/RichTextData.h"
#include "game/ui/text/VZRichText.h"
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    engine::Array* runs = VZRichText::parseNewLine(text, RichTextData::create());
    VZRichText::create(runs, 1 + data[0] % 400, 24);
    qvfuzz::FuzzInput::done();
    return 0;
}
