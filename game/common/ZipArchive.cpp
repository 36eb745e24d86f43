/*
 * Maps a ZIP file into memory, lets libzip read it from there, and finds entries through an index
 * of name hashes. The constructor opens and indexes; if that fails, m_zip stays null and lookups
 * and extraction report failure. Single reads and full extraction meet in readEntry(), which
 * checks the claimed sizes before allocating and the CRC after reading. Background extraction runs
 * the same code on a detached thread and publishes its state through one shared object that
 * callers poll.
 */
#include "game/common/ZipArchive.h"

#include "game/common/StringUtils.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <zip.h>

namespace {

const uint32_t kLocalSignature = 0x04034b50;
const long kLeastArchive = 26;

uint32_t read32(const unsigned char* p)
{
    // Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 would not
    // fit an int. The file bytes 50 4b 03 04 give 0x04034b50.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
        static_cast<uint32_t>(p[3]) << 24;
}

// Deflate expands at most about 1032 times; larger claims come from a damaged archive.
bool plausibleSizes(uint16_t method, zip_uint64_t compressed, zip_uint64_t uncompressed)
{
    if (method == ZIP_CM_STORE) {
        return compressed == uncompressed;
    }
    // 100 compressed bytes may claim at most 100 * 1032 + 1024 = 104224; the constant leaves room
    // for very small entries.
    return uncompressed <= compressed * 1032 + 1024;
}

// Entry names stay below the target: no absolute name, no ".." component.
bool isSafeName(const std::string& name)
{
    if (name.empty() || name[0] == '/') {
        return false;
    }
    // Whole components are compared, so "a..b/c" passes while "a/../b" is refused.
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
    // mkdir creates one level at a time, so "a/b" makes dir/a and then dir/a/b. The target dir
    // itself is not created here.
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

// The entry's name as stored, with "\\" separators turned into "/".
std::string entryName(zip_t* archive, zip_int64_t index)
{
    const char* stored = zip_get_name(archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW);
    std::string name = stored ? stored : "";
    // Done before isSafeName() sees the name, so that a ".." between backslashes is recognised as
    // a component too.
    for (char& c : name) {
        if (c == '\\') {
            c = '/';
        }
    }
    return name;
}

// The lock guards the two strings; the atomics are polled without it.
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
    // Never deleted, because the detached thread may still be using it while the program's static
    // objects are destroyed.
    static BackgroundState* state = new BackgroundState();
    return *state;
}

void reportBackgroundProgress(float progress)
{
    background().progress = progress;
}

} // namespace

ZipArchive::ZipArchive(const char* path) : m_fd(-1), m_length(0), m_data(nullptr), m_count(0), m_zip(nullptr)
{
    if (open(path)) {
        readDirectory();
    } else {
        close();
    }
}

ZipArchive::~ZipArchive()
{
    close();
}

void ZipArchive::close()
{
    // libzip reads from the mapping, so the archive has to go before munmap. zip_discard frees it
    // without writing anything back.
    if (m_zip) {
        zip_discard(m_zip);
        m_zip = nullptr;
    }
    if (m_data) {
        munmap(const_cast<unsigned char*>(m_data), static_cast<size_t>(m_length));
        m_data = nullptr;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    m_index.clear();
    m_count = 0;
}

uint32_t ZipArchive::UTF8CharHashCode(const char* name, int length)
{
    uint32_t hash = 0;
    for (int i = 0; i < length; ++i) {
        // "ab" gives 97 * 31 + 98 = 3105. The cast keeps bytes above 127 from counting as negative
        // where char is signed.
        hash = hash * 31 + static_cast<unsigned char>(name[i]);
    }
    return hash;
}

// The file is mapped (GetArchiveData) and handed to libzip as a buffer, which checks the
// archive's consistency on opening.
bool ZipArchive::open(const char* path)
{
    m_fd = path ? ::open(path, O_RDONLY) : -1;
    struct stat info;
    // The minimum size also guarantees the four bytes that read32() takes and spares mmap a length
    // of zero, which it rejects.
    if (m_fd < 0 || fstat(m_fd, &info) != 0 || info.st_size < kLeastArchive) {
        return false;
    }
    m_length = static_cast<long>(info.st_size);
    void* mapped = mmap(nullptr, static_cast<size_t>(m_length), PROT_READ, MAP_PRIVATE, m_fd, 0);
    // A failed mmap returns MAP_FAILED, not null, so m_data is set only after this test; close()
    // would otherwise unmap a bad address.
    if (mapped == MAP_FAILED) {
        return false;
    }
    m_data = static_cast<const unsigned char*>(mapped);
    if (read32(m_data) != kLocalSignature) {
        return false;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: the mapping stays owned by this object.
    zip_source_t* source = zip_source_buffer_create(m_data, static_cast<zip_uint64_t>(m_length), 0, &error);
    m_zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    if (!m_zip) {
        std::fprintf(stderr, "ZipArchive: %s is not a readable archive (%s)\n", path, zip_error_strerror(&error));
        // libzip takes over the source only when the open succeeds; after a failure it still has
        // to be freed here.
        if (source) {
            zip_source_free(source);
        }
    }
    zip_error_fini(&error);
    return m_zip != nullptr;
}

// Two names with one hash share an index slot; the later entry wins.
void ZipArchive::readDirectory()
{
    const zip_int64_t entries = zip_get_num_entries(m_zip, 0);
    m_count = static_cast<int>(std::min<zip_int64_t>(entries, INT32_MAX));
    for (zip_int64_t i = 0; i < m_count; ++i) {
        const char* name = zip_get_name(m_zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (name) {
            m_index[UTF8CharHashCode(name, static_cast<int>(std::strlen(name)))] = i;
        }
    }
}

long long ZipArchive::findEntry(const char* name) const
{
    if (!m_zip || !name) {
        return -1;
    }
    // Names are compared byte for byte as stored: an entry stored with backslashes is not found
    // under its "/" form, though extraction converts it.
    const auto found = m_index.find(UTF8CharHashCode(name, static_cast<int>(std::strlen(name))));
    if (found == m_index.end()) {
        return -1;
    }
    // A name that only shares the hash of the indexed entry is not that entry.
    const char* stored = zip_get_name(m_zip, static_cast<zip_uint64_t>(found->second), ZIP_FL_ENC_RAW);
    return stored && std::strcmp(stored, name) == 0 ? found->second : -1;
}

bool ZipArchive::ExistFile(const char* name) const
{
    return findEntry(name) >= 0;
}

bool ZipArchive::readEntry(long long index, std::string& out) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    const zip_uint64_t entry = static_cast<zip_uint64_t>(index);
    const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
    // The sizes come from the archive itself, so they are checked before the resize below
    // allocates by them. The INT32_MAX limit lets UncompressFile() report the size as an int.
    if (zip_stat_index(m_zip, entry, 0, &stat) != 0 || (stat.valid & needed) != needed ||
        (stat.comp_method != ZIP_CM_STORE && stat.comp_method != ZIP_CM_DEFLATE) ||
        !plausibleSizes(stat.comp_method, stat.comp_size, stat.size) || stat.size > INT32_MAX) {
        return false;
    }
    zip_file_t* file = zip_fopen_index(m_zip, entry, 0);
    if (!file) {
        return false;
    }
    out.resize(static_cast<size_t>(stat.size));
    zip_uint64_t done = 0;
    zip_int64_t read = 1;
    // zip_fread may deliver less than asked, hence the loop; 0 or a negative result ends it early
    // and leaves done short of the size. An empty entry never enters it.
    while (done < stat.size && (read = zip_fread(file, &out[done], stat.size - done)) > 0) {
        done += static_cast<zip_uint64_t>(read);
    }
    // One more read reaches the end of the data, where libzip checks its CRC.
    char beyond;
    // Data that runs on past the claimed size returns 1 here and fails the entry as well.
    const bool whole = done == stat.size && zip_fread(file, &beyond, 1) == 0;
    zip_fclose(file);
    return whole;
}

unsigned char* ZipArchive::UncompressFile(const char* name, int& size) const
{
    const long long index = findEntry(name);
    std::string bytes;
    if (index < 0 || !readEntry(index, bytes)) {
        return nullptr;
    }
    // The extra byte is neither set nor counted in size, so the buffer is not a terminated string.
    // On failure size keeps the caller's value.
    unsigned char* out = new (std::nothrow) unsigned char[bytes.size() + 1];
    if (!out) {
        return nullptr;
    }
    std::memcpy(out, bytes.data(), bytes.size());
    size = static_cast<int>(bytes.size());
    return out;
}

int ZipArchive::extractEntry(long long index, const std::string& dir, std::string& buffer, std::string& lastDir)
{
    const std::string name = entryName(m_zip, index);
    if (!isSafeName(name)) {
        std::fprintf(stderr, "ZipArchive: refused entry name %s\n", name.c_str());
        return 0;
    }
    const std::string::size_type slash = name.rfind('/');
    // Neighbouring entries often share a directory, so the last one made is remembered and its
    // mkdir calls are not repeated.
    if (slash != std::string::npos && name.substr(0, slash) != lastDir) {
        lastDir = name.substr(0, slash);
        if (!makeDirectories(dir, lastDir)) {
            return -1;
        }
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
        return 0;
    }
    // Directory entries such as "a/b/" end here: their path was made above, and opening it as a
    // file would fail. An empty file counts as done too, without being created.
    if (stat.size == 0 || stat.comp_size == 0) {
        return 1;
    }
    FILE* file = std::fopen((dir + "/" + name).c_str(), "wb");
    if (!file) {
        return -1;
    }
    // Written only once the whole entry inflated; a damaged or unknown entry leaves it empty.
    const bool read = readEntry(index, buffer);
    if (!read) {
        std::fprintf(stderr, "ZipArchive: entry %s is damaged or of another method\n", name.c_str());
    }
    const bool written = read && std::fwrite(buffer.data(), 1, buffer.size(), file) == buffer.size();
    std::fclose(file);
    return written ? 1 : 0;
}

bool ZipArchive::UncompressTo(const char* dir, void (*progress)(float))
{
    if (!m_zip || !dir) {
        return false;
    }
    std::string buffer;
    std::string lastDir;
    bool allDone = true;
    // Entries are taken by index, not by name, so those that share a name or hash are all
    // extracted, a later one overwriting an earlier. An archive without entries gives true.
    for (int i = 0; i < m_count; ++i) {
        if (progress) {
            // Reported before the entry is extracted: with 4 entries the values are 0.25, 0.5,
            // 0.75 and 1.0, so 1.0 means the last entry has begun.
            progress(1.0f - static_cast<float>(m_count - 1 - i) / static_cast<float>(m_count));
        }
        const int result = extractEntry(i, dir, buffer, lastDir);
        if (result < 0) {
            return false;
        }
        allDone = allDone && result == 1;
    }
    return allDone;
}

void ZipArchive::unzipByThread(const char* archivePath, const char* dir)
{
    BackgroundState& state = background();
    {
        // The paths are copied because the caller's pointers may be gone by the time the thread
        // reads them.
        std::lock_guard<std::mutex> guard(state.lock);
        state.archivePath = archivePath ? archivePath : "";
        state.dir = dir ? dir : "";
    }
    // Reset before the thread starts, so that a poll right after this call does not see the result
    // of an earlier run.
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
            // The inner block destroys the archive, unmapping and closing its file, before
            // completion is announced; a caller that sees it may then delete or replace the file.
            ZipArchive archive(path.c_str());
            ok = archive.UncompressTo(target.c_str(), reportBackgroundProgress);
        }
        // Stored before complete, so whoever reads complete as true also reads the matching failed
        // value.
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
    // Stays false while the extraction runs, so it tells success from failure only once
    // isUnzipComplete() is true.
    return background().failed;
}
