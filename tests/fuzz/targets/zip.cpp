// ZIP archives: lookup, reading and extraction into a scratch folder.
#include "game/common/ZipArchive.h"
#include "tests/fuzz/support/FuzzInput.h"

#include <cstdint>
#include <filesystem>
#include <string>

// Hands each input to ZipArchive as a file, reading entries by name and then extracting
// everything.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = qvfuzz::FuzzInput::writeFile("fuzz.zip", data, size);
    const std::string out = qvfuzz::FuzzInput::directory() + "out";
    std::filesystem::create_directory(out);
    {
        // The inner block destroys the archive before the output folder is removed.
        ZipArchive archive(path.c_str());
        int length = 0;
        for (const char* name : {"a", "data/big.txt", "note.txt"}) {
            // The returned buffer belongs to the caller.
            delete[] archive.UncompressFile(name, length);
        }
        archive.UncompressTo(out.c_str(), nullptr);
    }
    std::error_code error;
    // This overload reports file system errors through its argument instead of throwing.
    std::filesystem::remove_all(out, error);
    return 0;
}
