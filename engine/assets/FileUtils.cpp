/*
 * Resolves file names against a package root and a list of search paths, and reads and writes
 * whole files. Reads go through fullPathForFilename, while relative names for writing and removal
 * go under the writable path instead. One mutex guards the root, the search paths and the writable
 * path; it is held while a name is resolved but not while a file's contents are read or written.
 */
#include "engine/assets/FileUtils.h"

#include "engine/base/Console.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {

// Lets callers join paths by plain appending. An empty directory stays empty, since adding a slash
// would turn it into the file system root.
std::string withSlash(std::string directory)
{
    if (!directory.empty() && directory.back() != '/') {
        directory += '/';
    }
    return directory;
}

bool isAbsolute(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

// A plain stat: looking up a picture or a sound by name happens many times a frame.
bool isRegularFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils()
{
    // The overloads taking an error code do not throw on a file system error.
    std::error_code error;
    m_packageRoot = withSlash(fs::current_path(error).string());
    m_writablePath = withSlash((fs::temp_directory_path(error) / "quovarent-writable").string());
}

void FileUtils::setPackageRoot(const std::string& directory)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packageRoot = withSlash(directory);
}

std::string FileUtils::getPackageRoot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_packageRoot;
}

// Search paths are tried in the order they were added, so an earlier one hides same-named files in
// later ones.
void FileUtils::addSearchPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.push_back(withSlash(path));
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths.clear();
    for (const std::string& path : paths) {
        m_searchPaths.push_back(withSlash(path));
    }
}

std::vector<std::string> FileUtils::getSearchPaths() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

void FileUtils::setWritablePath(const std::string& directory)
{
    const std::string path = withSlash(directory);
    std::error_code error;
    // Done before taking the lock, so other threads do not wait on the disk. The path is adopted
    // even when creation fails; later writes then report their own errors.
    fs::create_directories(path, error);
    if (error) {
        Console::log("FileUtils: cannot create the writable directory %s: %s", path.c_str(),
            error.message().c_str());
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writablePath = path;
}

std::string FileUtils::getWritablePath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writablePath;
}

// With root "/app/" and search path "hd/", "a.png" is tried as "/app/hd/a.png" and then as
// "/app/a.png"; if neither is a regular file the result is empty. An absolute name comes back
// unchanged, without a check that it exists.
std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty()) {
        return "";
    }
    if (isAbsolute(filename)) {
        return filename;
    }
    // One candidate text, built again in place for each search path.
    std::string candidate;
    // The mutex is not recursive, so the code below reads m_packageRoot directly; calling
    // getPackageRoot here would deadlock.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::string& searchPath : m_searchPaths) {
        candidate.assign(isAbsolute(searchPath) ? std::string() : m_packageRoot);
        candidate.append(searchPath).append(filename);
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    candidate.assign(m_packageRoot).append(filename);
    return isRegularFile(candidate) ? candidate : "";
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    const std::string path = fullPathForFilename(filename);
    // The second check matters for absolute names, which fullPathForFilename returns unchecked.
    return !path.empty() && isRegularFile(path);
}

// Relative paths are looked up under the package root only; search paths play no part.
bool FileUtils::isDirectoryExist(const std::string& path) const
{
    std::error_code error;
    const std::string full = isAbsolute(path) ? path : getPackageRoot() + path;
    return fs::is_directory(full, error);
}

// Appends to out, so callers pass an empty string. A read error part way clears it, so no partial
// content gets through.
bool FileUtils::readWhole(const std::string& filename, std::string& out) const
{
    const std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    char buffer[16384];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        out.append(buffer, count);
    }
    const bool ok = !std::ferror(file);
    std::fclose(file);
    if (!ok) {
        Console::log("FileUtils: error reading %s", path.c_str());
        out.clear();
    }
    return ok;
}

// A missing file, a failed read and an empty file all give an empty string here.
std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::string text;
    readWhole(filename, text);
    return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const
{
    std::string bytes;
    readWhole(filename, bytes);
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

std::string FileUtils::writablePathFor(const std::string& path) const
{
    return isAbsolute(path) ? path : getWritablePath() + path;
}

// Replaces any existing content. Returns -1 if the file cannot be opened, otherwise the count of
// bytes written, so callers compare it with size to detect a short write.
long long FileUtils::writeDataToFile(const void* data, size_t size, const std::string& path) const
{
    const std::string full = writablePathFor(path);
    std::FILE* file = std::fopen(full.c_str(), "wb");
    if (!file) {
        Console::log("FileUtils: cannot open %s for writing", full.c_str());
        return -1;
    }
    // With size 0 data is not touched and the file is simply left empty.
    size_t written = size > 0 ? std::fwrite(data, 1, size, file) : 0;
    // Bytes still buffered when the close fails never reached the file.
    if (std::fclose(file) != 0) {
        written = 0;
    }
    if (written != size) {
        Console::log("FileUtils: wrote %zu of %zu bytes to %s", written, size, full.c_str());
    }
    return static_cast<long long>(written);
}

long long FileUtils::writeStringToFile(const std::string& text, const std::string& path) const
{
    return writeDataToFile(text.data(), text.size(), path);
}

// True only when something was removed; a file that was not there gives false, as an error does.
bool FileUtils::removeFile(const std::string& path) const
{
    std::error_code error;
    return fs::remove(writablePathFor(path), error);
}

} // namespace engine
