// JSON texts through the game's two codecs, read and written back.
#include "game/common/JsonCodec.h"
#include "game/common/JsonConverter.h"
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    JsonCodec::JSONStringWithDictionary(JsonCodec::JSONObjectWithString(text));
    // Passed as a C string, the text ends at its first zero byte here.
    JsonCodec::JSONArrayWithString(text.c_str());
    // Read from the inside out: the text is parsed, written as JSON and parsed again, so the
    // converter also has to take its own output.
    JsonConverter::dictionaryFrom(JsonConverter::strFrom(JsonConverter::dictionaryFrom(text), false));
    qvfuzz::FuzzInput::done();
    return 0;
}
