#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

// Reads ZIP archives from the file system (stored and deflated entries). Extraction builds
// every path under the target directory and refuses entry names that would leave it.
// Not counted in the live-object counter: background extraction uses it off the main thread.
class ZipArchive {
public:
    explicit ZipArchive(const char* path);
    ~ZipArchive();

    // h = h * 31 + byte over the name, 32-bit and wrapping.
    static uint32_t UTF8CharHashCode(const char* name, int length);

    bool ExistFile(const char* name) const;
    // Non-null (the entry's data) when the entry exists and lies inside the archive.
    const unsigned char* GetFileInfo(const char* name, int& dataOffset, int& compressedSize,
                                     int& uncompressedSize) const;
    // The entry's bytes in a buffer the caller frees with delete[]; null on any failure.
    unsigned char* UncompressFile(const char* name, int& size) const;
    // Extracts every entry under dir; false when any entry was refused or failed.
    bool UncompressTo(const char* dir, void (*progress)(float));

    // One background extraction at a time; it ends with isUnzipComplete() true whether it
    // succeeded or not, and isUnzipFailed() tells which.
    static void unzipByThread(const char* archivePath, const char* dir);
    static float getUnzipProgress();
    static bool isUnzipComplete();
    static bool isUnzipFailed();

    const unsigned char* GetArchiveData() const { return m_data; }
    long GetArchiveLength() const { return m_length; }
    int GetArchiveCount() const { return m_count; }

private:
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool open(const char* path);
    bool readDirectory();
    // Start of the central-directory record at offset, or null when it is not one.
    const unsigned char* recordAt(long offset) const;
    long findRecord(const char* name) const;
    bool locateData(long record, long& dataOffset) const;
    // 1 extracted, 0 refused or failed (extraction goes on), -1 extraction must stop.
    int extractRecord(long record, const std::string& dir, std::string& buffer, std::string& lastDir);

    int m_fd;
    long m_length;
    const unsigned char* m_data;
    int m_count;
    long m_directory;
    std::unordered_map<uint32_t, long> m_index;
};
