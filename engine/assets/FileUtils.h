#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The package root (read-only resources), ordered search paths beneath it and the writable
// directory. Directories are kept with a trailing "/". Safe to use from worker threads.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setPackageRoot(const std::string& directory);
    std::string getPackageRoot() const;

    // Relative search paths are taken below the package root; absolute ones stay as they are.
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;

    // Created when missing.
    void setWritablePath(const std::string& directory);
    std::string getWritablePath() const;

    // An absolute name as it is; otherwise the first existing file among each search path
    // joined with the name, in order, then the package root joined with it; "" when none exists.
    std::string fullPathForFilename(const std::string& filename) const;

    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;

    // Whole-file reads through fullPathForFilename; empty when the file cannot be read.
    std::string getStringFromFile(const std::string& filename) const;
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

    // Replace the file at path (a relative path is taken below the writable directory) and
    // answer the number of bytes written: the full size on success, less on a failed write,
    // -1 when the file could not be opened.
    long long writeDataToFile(const void* data, size_t size, const std::string& path) const;
    long long writeStringToFile(const std::string& text, const std::string& path) const;

    // A relative path is taken below the writable directory.
    bool removeFile(const std::string& path) const;

private:
    FileUtils();

    std::string writablePathFor(const std::string& path) const;
    bool readWhole(const std::string& filename, std::string& out) const;

    mutable std::mutex m_mutex;
    std::string m_packageRoot;
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath;
};

} // namespace engine
