#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct zip;

// Reads ZIP archives from the file system through libzip (stored and deflated entries, ZIP64
// included). Extraction builds every path under the target directory and refuses entry names
// that would leave it. Not counted in the live-object counter: background extraction uses it off
// the main thread.
class ZipArchive {
public:
    explicit ZipArchive(const char* path);
    ~ZipArchive();

    // h = h * 31 + byte over the name, 32-bit and wrapping.
    static uint32_t UTF8CharHashCode(const char* name, int length);

    bool ExistFile(const char* name) const;
    // The entry's bytes in a buffer the caller frees with delete[]; null on any failure (a
    // missing entry, another method, damaged data or a size beyond an int).
    unsigned char* UncompressFile(const char* name, int& size) const;
    // Extracts every entry under dir; false when any entry was refused or failed.
    bool UncompressTo(const char* dir, void (*progress)(float));

    // One background extraction at a time; it ends with isUnzipComplete() true whether it
    // succeeded or not, and isUnzipFailed() tells which.
    static void unzipByThread(const char* archivePath, const char* dir);
    static float getUnzipProgress();
    static bool isUnzipComplete();
    static bool isUnzipFailed();

    // The archive's bytes as mapped from the file; null when it did not open as an archive.
    const unsigned char* GetArchiveData() const { return m_data; }
    long GetArchiveLength() const { return m_length; }
    int GetArchiveCount() const { return m_count; }

private:
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool open(const char* path);
    void readDirectory();
    void close();
    // The libzip index of the entry of that name, -1 when none.
    long long findEntry(const char* name) const;
    // The whole entry into out; false when its method is not stored or deflated, its sizes are
    // implausible or its data is damaged.
    bool readEntry(long long index, std::string& out) const;
    // 1 extracted, 0 refused or failed (extraction goes on), -1 extraction must stop.
    int extractEntry(long long index, const std::string& dir, std::string& buffer, std::string& lastDir);

    int m_fd;
    long m_length;
    const unsigned char* m_data;
    int m_count;
    zip* m_zip;
    std::unordered_map<uint32_t, long long> m_index;
};
