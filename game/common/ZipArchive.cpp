#include "game/common/ZipArchive.h"

#include "game/common/StringUtils.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <zlib.h>

namespace {

const uint32_t kLocalSignature = 0x04034b50;
const uint32_t kDirectorySignature = 0x02014b50;
const uint32_t kEndSignature = 0x06054b50;
const long kEndSize = 22;
const long kRecordSize = 46;
const long kLocalSize = 30;

uint32_t read16(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8;
}

uint32_t read32(const unsigned char* p)
{
    return read16(p) | read16(p + 2) << 16;
}

enum class Inflated { Done, Failed, NotStarted };

Inflated inflateRaw(const unsigned char* data, long size, unsigned char* out, long outSize, long& written)
{
    z_stream stream;
    std::memset(&stream, 0, sizeof(stream));
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return Inflated::NotStarted;
    }
    stream.next_in = const_cast<unsigned char*>(data);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = out;
    stream.avail_out = static_cast<uInt>(outSize);
    const int result = inflate(&stream, Z_FINISH);
    written = static_cast<long>(stream.total_out);
    const bool ok = result == Z_STREAM_END || (result == Z_OK && stream.avail_in == 0);
    inflateEnd(&stream);
    return ok ? Inflated::Done : Inflated::Failed;
}

// Deflate expands at most about 1032 times; larger claims come from a damaged archive.
bool plausibleSizes(uint32_t method, long compressed, long uncompressed)
{
    if (method == 0) {
        return compressed == uncompressed;
    }
    return uncompressed <= compressed * 1032 + 1024;
}

// Entry names stay below the target: no absolute name, no ".." component.
bool isSafeName(const std::string& name)
{
    if (name.empty() || name[0] == '/') {
        return false;
    }
    for (const std::string& part : split(name, "/")) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

bool makeDirectories(const std::string& dir, const std::string& relative)
{
    std::string path = dir;
    for (const std::string& part : split(relative, "/")) {
        if (part.empty()) {
            continue;
        }
        path += "/" + part;
        if (mkdir(path.c_str(), 0775) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return true;
}

// The entry's name with "\\" separators turned into "/".
std::string entryName(const unsigned char* record)
{
    std::string name(reinterpret_cast<const char*>(record + kRecordSize), read16(record + 28));
    for (char& c : name) {
        if (c == '\\') {
            c = '/';
        }
    }
    return name;
}

// 1 written, 0 not written (bad data or method), -1 inflating could not start.
int writeEntryData(FILE* file, uint32_t method, const unsigned char* data, long compressed, long uncompressed,
                   std::string& buffer)
{
    if (method == 0) {
        return std::fwrite(data, 1, static_cast<size_t>(compressed), file) == static_cast<size_t>(compressed) ? 1 : 0;
    }
    if (method != 8) {
        return 0;
    }
    if (buffer.size() < static_cast<size_t>(uncompressed)) {
        buffer.resize(static_cast<size_t>(uncompressed));
    }
    long written = 0;
    const Inflated inflated =
        inflateRaw(data, compressed, reinterpret_cast<unsigned char*>(&buffer[0]), uncompressed, written);
    if (inflated == Inflated::NotStarted) {
        return -1;
    }
    if (inflated == Inflated::Failed) {
        return 0;
    }
    return std::fwrite(buffer.data(), 1, static_cast<size_t>(written), file) == static_cast<size_t>(written) ? 1 : 0;
}

struct BackgroundState {
    std::mutex lock;
    std::string archivePath;
    std::string dir;
    std::atomic<float> progress{0.0f};
    std::atomic<bool> complete{false};
    std::atomic<bool> failed{false};
};

BackgroundState& background()
{
    static BackgroundState* state = new BackgroundState();
    return *state;
}

void reportBackgroundProgress(float progress)
{
    background().progress = progress;
}

} // namespace

ZipArchive::ZipArchive(const char* path)
    : m_fd(-1)
    , m_length(0)
    , m_data(nullptr)
    , m_count(0)
    , m_directory(0)
{
    if (!open(path) || !readDirectory()) {
        if (m_data) {
            munmap(const_cast<unsigned char*>(m_data), static_cast<size_t>(m_length));
            m_data = nullptr;
        }
        m_index.clear();
        m_count = 0;
    }
}

ZipArchive::~ZipArchive()
{
    if (m_data) {
        munmap(const_cast<unsigned char*>(m_data), static_cast<size_t>(m_length));
    }
    if (m_fd >= 0) {
        close(m_fd);
    }
    m_index.clear();
}

uint32_t ZipArchive::UTF8CharHashCode(const char* name, int length)
{
    uint32_t hash = 0;
    for (int i = 0; i < length; ++i) {
        hash = hash * 31 + static_cast<unsigned char>(name[i]);
    }
    return hash;
}

bool ZipArchive::open(const char* path)
{
    m_fd = path ? ::open(path, O_RDONLY) : -1;
    struct stat info;
    if (m_fd < 0 || fstat(m_fd, &info) != 0 || info.st_size < kEndSize + 4) {
        return false;
    }
    m_length = static_cast<long>(info.st_size);
    void* mapped = mmap(nullptr, static_cast<size_t>(m_length), PROT_READ, MAP_PRIVATE, m_fd, 0);
    if (mapped == MAP_FAILED) {
        return false;
    }
    m_data = static_cast<const unsigned char*>(mapped);
    return read32(m_data) == kLocalSignature;
}

bool ZipArchive::readDirectory()
{
    long end = m_length - kEndSize;
    while (end >= 0 && read32(m_data + end) != kEndSignature) {
        --end;
    }
    if (end < 0) {
        return false;
    }
    m_count = static_cast<int>(read16(m_data + end + 8));
    m_directory = static_cast<long>(read32(m_data + end + 16));
    long offset = m_directory;
    for (int i = 0; i < m_count; ++i) {
        const unsigned char* record = recordAt(offset);
        if (!record) {
            return false;
        }
        const uint32_t nameLength = read16(record + 28);
        m_index[UTF8CharHashCode(reinterpret_cast<const char*>(record + kRecordSize), static_cast<int>(nameLength))] =
            offset;
        offset += kRecordSize + nameLength + read16(record + 30) + read16(record + 32);
    }
    return true;
}

const unsigned char* ZipArchive::recordAt(long offset) const
{
    if (!m_data || offset < 0 || offset + kRecordSize > m_length) {
        return nullptr;
    }
    const unsigned char* record = m_data + offset;
    const long size = kRecordSize + read16(record + 28) + read16(record + 30) + read16(record + 32);
    if (read32(record) != kDirectorySignature || offset + size > m_length) {
        return nullptr;
    }
    return record;
}

long ZipArchive::findRecord(const char* name) const
{
    if (!m_data || !name) {
        return -1;
    }
    const int length = static_cast<int>(std::strlen(name));
    const auto found = m_index.find(UTF8CharHashCode(name, length));
    if (found == m_index.end()) {
        return -1;
    }
    const unsigned char* record = m_data + found->second;
    // A name that only shares the hash of the indexed entry is not that entry.
    if (read16(record + 28) != static_cast<uint32_t>(length) ||
        std::memcmp(record + kRecordSize, name, static_cast<size_t>(length)) != 0) {
        return -1;
    }
    return found->second;
}

bool ZipArchive::locateData(long record, long& dataOffset) const
{
    const unsigned char* entry = m_data + record;
    const long local = static_cast<long>(read32(entry + 42));
    if (local < 0 || local + kLocalSize > m_length || read32(m_data + local) != kLocalSignature) {
        return false;
    }
    dataOffset = local + kLocalSize + read16(m_data + local + 26) + read16(m_data + local + 28);
    return dataOffset + static_cast<long>(read32(entry + 20)) <= m_length;
}

bool ZipArchive::ExistFile(const char* name) const
{
    return findRecord(name) >= 0;
}

const unsigned char* ZipArchive::GetFileInfo(const char* name, int& dataOffset, int& compressedSize,
                                             int& uncompressedSize) const
{
    const long record = findRecord(name);
    long offset = 0;
    if (record < 0 || !locateData(record, offset)) {
        return nullptr;
    }
    dataOffset = static_cast<int>(offset);
    compressedSize = static_cast<int>(read32(m_data + record + 20));
    uncompressedSize = static_cast<int>(read32(m_data + record + 24));
    return m_data + offset;
}

unsigned char* ZipArchive::UncompressFile(const char* name, int& size) const
{
    int offset = 0;
    int compressed = 0;
    int uncompressed = 0;
    const unsigned char* data = GetFileInfo(name, offset, compressed, uncompressed);
    if (!data || compressed < 0 || uncompressed < 0) {
        return nullptr;
    }
    const uint32_t method = read16(m_data + findRecord(name) + 10);
    if ((method != 0 && method != 8) || !plausibleSizes(method, compressed, uncompressed)) {
        return nullptr;
    }
    unsigned char* out = new (std::nothrow) unsigned char[static_cast<size_t>(uncompressed) + 1];
    if (!out) {
        return nullptr;
    }
    long written = 0;
    if (method == 0) {
        std::memcpy(out, data, static_cast<size_t>(compressed));
        written = compressed;
    } else if (inflateRaw(data, compressed, out, uncompressed, written) != Inflated::Done) {
        delete[] out;
        return nullptr;
    }
    size = static_cast<int>(written);
    return out;
}

int ZipArchive::extractRecord(long record, const std::string& dir, std::string& buffer, std::string& lastDir)
{
    const unsigned char* entry = m_data + record;
    const std::string name = entryName(entry);
    if (!isSafeName(name)) {
        std::fprintf(stderr, "ZipArchive: refused entry name %s\n", name.c_str());
        return 0;
    }
    const std::string::size_type slash = name.rfind('/');
    if (slash != std::string::npos && name.substr(0, slash) != lastDir) {
        lastDir = name.substr(0, slash);
        if (!makeDirectories(dir, lastDir)) {
            return -1;
        }
    }
    const long compressed = static_cast<long>(read32(entry + 20));
    const long uncompressed = static_cast<long>(read32(entry + 24));
    if (compressed == 0 || uncompressed == 0) {
        return 1;
    }
    const uint32_t method = read16(entry + 10);
    long dataOffset = 0;
    if (!locateData(record, dataOffset)) {
        return -1;
    }
    if (!plausibleSizes(method, compressed, uncompressed)) {
        std::fprintf(stderr, "ZipArchive: damaged sizes of entry %s\n", name.c_str());
        return 0;
    }
    FILE* file = std::fopen((dir + "/" + name).c_str(), "wb");
    if (!file) {
        return -1;
    }
    const int result = writeEntryData(file, method, m_data + dataOffset, compressed, uncompressed, buffer);
    std::fclose(file);
    return result;
}

bool ZipArchive::UncompressTo(const char* dir, void (*progress)(float))
{
    if (!m_data || !dir) {
        return false;
    }
    std::string buffer;
    std::string lastDir;
    bool allDone = true;
    long offset = m_directory;
    for (int i = 0; i < m_count; ++i) {
        if (progress) {
            progress(1.0f - static_cast<float>(m_count - 1 - i) / static_cast<float>(m_count));
        }
        const unsigned char* record = recordAt(offset);
        if (!record) {
            return false;
        }
        const int result = extractRecord(offset, dir, buffer, lastDir);
        if (result < 0) {
            return false;
        }
        allDone = allDone && result == 1;
        offset += kRecordSize + read16(record + 28) + read16(record + 30) + read16(record + 32);
    }
    return allDone;
}

void ZipArchive::unzipByThread(const char* archivePath, const char* dir)
{
    BackgroundState& state = background();
    {
        std::lock_guard<std::mutex> guard(state.lock);
        state.archivePath = archivePath ? archivePath : "";
        state.dir = dir ? dir : "";
    }
    state.progress = 0.0f;
    state.failed = false;
    state.complete = false;
    std::thread([] {
        BackgroundState& shared = background();
        std::string path;
        std::string target;
        {
            std::lock_guard<std::mutex> guard(shared.lock);
            path = shared.archivePath;
            target = shared.dir;
        }
        bool ok = false;
        {
            ZipArchive archive(path.c_str());
            ok = archive.UncompressTo(target.c_str(), reportBackgroundProgress);
        }
        shared.failed = !ok;
        shared.complete = true;
    }).detach();
}

float ZipArchive::getUnzipProgress()
{
    return background().progress;
}

bool ZipArchive::isUnzipComplete()
{
    return background().complete;
}

bool ZipArchive::isUnzipFailed()
{
    return background().failed;
}
