#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qvfuzz {

// What every fuzz target shares: readers that take a file name get the input written to a file
// of the process's own scratch directory (also the engine's writable directory and package root),
// and what a reader auto-released is freed after each input.
class FuzzInput {
public:
    // The scratch directory, made and set on the engine on first use; ends with "/".
    static const std::string& directory();
    // Writes the input to the named file of the scratch directory; answers its full path.
    static std::string writeFile(const char* name, const uint8_t* data, size_t size);
    // Frees the objects the input's reader auto-released.
    static void done();

    FuzzInput() = delete;
};

} // namespace qvfuzz
