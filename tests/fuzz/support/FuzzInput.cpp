/*
 * Keeps one scratch directory per process, writes inputs into it and empties the autorelease pool
 * between them. The directory is made by the first call that needs its path.
 */
#include "tests/fuzz/support/FuzzInput.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/AutoreleasePool.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace qvfuzz {

namespace {

// Made on first use, removed with everything in it when the process ends.
class ScratchDirectory {
public:
    ScratchDirectory()
    {
        char pattern[] = "/tmp/qv-fuzz-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so pattern has to be a writable array.
        const char* made = mkdtemp(pattern);
        m_path = made ? std::string(made) + "/" : std::string();
        engine::FileUtils::getInstance()->setWritablePath(m_path);
        engine::FileUtils::getInstance()->setPackageRoot(m_path);
    }
    ~ScratchDirectory()
    {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace

const std::string& FuzzInput::directory()
{
    static const ScratchDirectory scratch;
    return scratch.path();
}

std::string FuzzInput::writeFile(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = directory() + name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before a reader opens the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
        static_cast<std::streamsize>(size));
    return path;
}

void FuzzInput::done()
{
    engine::AutoreleasePool::getInstance()->clear();
}

} // namespace qvfuzz
