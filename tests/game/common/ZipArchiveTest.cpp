/*
 * Tests reading, extracting and refusing ZIP archives, mostly on archives built byte by byte with
 * ZipWriter so that names, methods and damage can be chosen freely. A test adds entries, saves the
 * file, opens it with ZipArchive and compares the extracted bytes or files. Extraction is covered
 * both as a direct call with a progress callback and as a background run whose static state is
 * polled.
 */
#include "game/common/ZipArchive.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <zlib.h>

#include <gtest/gtest.h>

namespace {

// Writes a small ZIP archive: local headers with data, central directory, end record.
class ZipWriter {
public:
    void add(const std::string& name, const std::string& content, bool deflated)
    {
        const std::string data = deflated ? deflateRaw(content) : content;
        // The offset is taken before anything is appended, so it points at the start of this
        // entry's local header. Method 8 is deflate and 0 is stored. The checksum covers the
        // original content, not the compressed bytes.
        Entry entry{name, static_cast<uint32_t>(m_body.size()), deflated ? 8u : 0u,
                    static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(content.data()),
                                                static_cast<uInt>(content.size()))),
                    static_cast<uint32_t>(data.size()), static_cast<uint32_t>(content.size())};
        put32(m_body, 0x04034b50);
        put16(m_body, 20);
        put16(m_body, 0);
        put16(m_body, static_cast<uint16_t>(entry.method));
        // Modification time and date, two 16-bit fields written together as zero.
        put32(m_body, 0);
        put32(m_body, entry.crc);
        put32(m_body, entry.compressed);
        put32(m_body, entry.uncompressed);
        put16(m_body, static_cast<uint16_t>(name.size()));
        // There is no extra field, so the data follows the name directly. The corruption test
        // relies on this to find it.
        put16(m_body, 0);
        m_body += name + data;
        m_entries.push_back(entry);
    }

    void save(const std::string& path) const
    {
        // Built from the recorded entries on each call, so saving changes nothing in the writer.
        // Each record repeats the method, checksum and sizes of its local header and adds the
        // offset that leads back to it.
        std::string directory;
        for (const Entry& e : m_entries) {
            put32(directory, 0x02014b50);
            put16(directory, 20);
            put16(directory, 20);
            put16(directory, 0);
            put16(directory, static_cast<uint16_t>(e.method));
            put32(directory, 0);
            put32(directory, e.crc);
            put32(directory, e.compressed);
            put32(directory, e.uncompressed);
            put16(directory, static_cast<uint16_t>(e.name.size()));
            // The lengths of the extra field and the comment, both zero. The disk number and the
            // file attributes follow, after which the header offset completes the fixed 46-byte
            // part.
            put32(directory, 0);
            put16(directory, 0);
            put16(directory, 0);
            put32(directory, 0);
            put32(directory, e.offset);
            directory += e.name;
        }
        std::string end;
        put32(end, 0x06054b50);
        // The number of this disk and of the disk where the directory starts, both zero for a
        // single file.
        put32(end, 0);
        put16(end, static_cast<uint16_t>(m_entries.size()));
        put16(end, static_cast<uint16_t>(m_entries.size()));
        put32(end, static_cast<uint32_t>(directory.size()));
        // The directory is written straight after the body, so the body size is also its offset.
        put32(end, static_cast<uint32_t>(m_body.size()));
        put16(end, 0);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // when save returns.
        std::ofstream(path, std::ios::binary) << m_body << directory << end;
    }

private:
    // What the central directory needs to know about an entry once its local header is written.
    struct Entry {
        std::string name;
        uint32_t offset;
        uint32_t method;
        uint32_t crc;
        uint32_t compressed;
        uint32_t uncompressed;
    };

    // Writes the low byte first, as ZIP requires, whatever the byte order of the machine: 20
    // becomes 0x14 0x00.
    static void put16(std::string& out, uint16_t v)
    {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    }
    static void put32(std::string& out, uint32_t v)
    {
        // The low half goes first, so 0x04034b50 is stored as 50 4b 03 04.
        put16(out, static_cast<uint16_t>(v & 0xffff));
        put16(out, static_cast<uint16_t>(v >> 16));
    }
    static std::string deflateRaw(const std::string& content)
    {
        z_stream stream{};
        // The negative window size gives a raw deflate stream without the zlib header and
        // checksum, which is the form ZIP stores.
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        // The bound is the largest size the output can take, so a single call with Z_FINISH is
        // enough. The string is cut to the real length afterwards.
        std::string out(deflateBound(&stream, static_cast<uLong>(content.size())), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
        stream.avail_in = static_cast<uInt>(content.size());
        stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_FINISH);
        out.resize(stream.total_out);
        deflateEnd(&stream);
        return out;
    }

    // The local headers and data of all entries added so far, in order.
    std::string m_body;
    std::vector<Entry> m_entries;
};

// A file that does not exist reads as empty text, so a comparison with expected content fails
// instead of stopping the test.
std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The repeated letters compress to far fewer bytes than the 5004 they stand for, and the different
// ending shows up output that stops early.
const std::string kLong = std::string(5000, 'a') + "tail";

// One stored file, one directory entry, one compressed file in a nested directory and one name
// with a backslash. Tests depend on there being four entries, so adding one changes the expected
// count and progress values.
ZipWriter sampleArchive()
{
    ZipWriter zip;
    zip.add("readme.txt", "stored text", false);
    zip.add("data/", "", false);
    zip.add("data/deep/level.json", kLong, true);
    zip.add("win\\style.txt", "backslash", true);
    return zip;
}

// Global because the callback receives only the progress value and has no other way to reach the
// test. It is not cleared anywhere, so another test using recordProgress would have to empty it
// first.
std::vector<float> s_progress;

void recordProgress(float progress)
{
    s_progress.push_back(progress);
}

TEST(ZipArchive, ReadsStoredAndDeflatedEntries)
{
    qvtest::TempDir dir;
    sampleArchive().save(dir.file("a.zip"));
    ZipArchive archive(dir.file("a.zip").c_str());
    ASSERT_NE(archive.GetArchiveData(), nullptr);
    // The directory entry is counted too.
    EXPECT_EQ(archive.GetArchiveCount(), 4);
    EXPECT_TRUE(archive.ExistFile("data/deep/level.json"));
    EXPECT_FALSE(archive.ExistFile("missing.txt"));

    int size = 0;
    unsigned char* bytes = archive.UncompressFile("data/deep/level.json", size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), static_cast<size_t>(size)), kLong);
    // The buffer belongs to the caller and must be released with delete[]. Its length comes back
    // through the size argument, as the bytes need not end in zero.
    delete[] bytes;
    bytes = archive.UncompressFile("readme.txt", size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), static_cast<size_t>(size)), "stored text");
    delete[] bytes;
    EXPECT_EQ(archive.UncompressFile("missing.txt", size), nullptr);
}

// Entries with ZIP64 size and offset records (written with Python's force_zip64) read and extract.
TEST(ZipArchive, ReadsZip64Entries)
{
    qvtest::TempDir dir;
    ZipArchive archive(QV_FIXTURES_DIR "/zip/zip64.zip");
    ASSERT_NE(archive.GetArchiveData(), nullptr);
    EXPECT_EQ(archive.GetArchiveCount(), 2);
    int size = 0;
    unsigned char* bytes = archive.UncompressFile("note.txt", size);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), static_cast<size_t>(size)), "second");
    delete[] bytes;
    // The progress callback is optional.
    EXPECT_TRUE(archive.UncompressTo(dir.path().c_str(), nullptr));
    std::string expected;
    for (int i = 0; i < 100; ++i) {
        expected += "zip64 entry ";
    }
    EXPECT_EQ(readAll(dir.file("data/big.txt")), expected);
}

TEST(ZipArchive, ExtractsUnderTheTargetWithProgress)
{
    qvtest::TempDir dir;
    sampleArchive().save(dir.file("a.zip"));
    const std::string target = dir.file("out");
    std::filesystem::create_directory(target);
    // Remembered to check that extraction leaves the process in the same working directory.
    const std::string cwd = std::filesystem::current_path().string();

    ZipArchive archive(dir.file("a.zip").c_str());
    EXPECT_TRUE(archive.UncompressTo(target.c_str(), recordProgress));

    EXPECT_EQ(std::filesystem::current_path().string(), cwd);
    EXPECT_EQ(readAll(target + "/readme.txt"), "stored text");
    EXPECT_EQ(readAll(target + "/data/deep/level.json"), kLong);
    // Backslashes in entry names are treated as directory separators.
    EXPECT_EQ(readAll(target + "/win/style.txt"), "backslash");
    EXPECT_TRUE(std::filesystem::is_directory(target + "/data"));
    // Progress is reported once after each of the four entries, the directory included, in steps
    // of 1/4.
    EXPECT_EQ(s_progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST(ZipArchive, RefusesNamesLeavingTheTarget)
{
    qvtest::TempDir dir;
    ZipWriter zip;
    zip.add("../x", "escaped", false);
    // Goes into a directory and then up twice, so it ends one level above the target although the
    // name does not begin with "..".
    zip.add("inner/../../y", "escaped", true);
    zip.add("/tmp/qv-absolute-entry", "escaped", false);
    zip.add("..\\z", "escaped", false);
    zip.add("kept.txt", "kept", false);
    zip.save(dir.file("bad.zip"));
    // The target lies two levels down, so that a file written one level above it would still land
    // inside the temporary directory and appear in the listing below.
    const std::string target = dir.file("out/inside");
    std::filesystem::create_directories(target);

    ZipArchive archive(dir.file("bad.zip").c_str());
    // Refused names make the whole result false, but the remaining entries are still extracted.
    EXPECT_FALSE(archive.UncompressTo(target.c_str(), nullptr));

    EXPECT_EQ(readAll(target + "/kept.txt"), "kept");
    EXPECT_FALSE(std::filesystem::exists(dir.file("out/x")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("out/y")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("out/z")));
    EXPECT_FALSE(std::filesystem::exists("/tmp/qv-absolute-entry"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        names.push_back(std::filesystem::relative(entry.path(), dir.path()).string());
    }
    // Directory iteration has no fixed order. The full listing also shows that no "inner"
    // directory was left behind by the refused entry.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"bad.zip", "out", "out/inside", "out/inside/kept.txt"}));
}

TEST(ZipArchive, CollidingHashesReachOnlyTheLaterEntry)
{
    // The test is only meaningful while these two names share a hash. The later entry then takes
    // the place of the earlier one, and asking for "Aa" must report nothing instead of returning
    // the content of "BB".
    ASSERT_EQ(ZipArchive::UTF8CharHashCode("Aa", 2), ZipArchive::UTF8CharHashCode("BB", 2));
    qvtest::TempDir dir;
    ZipWriter zip;
    zip.add("Aa", "first", false);
    zip.add("BB", "second", false);
    zip.save(dir.file("c.zip"));
    ZipArchive archive(dir.file("c.zip").c_str());
    EXPECT_FALSE(archive.ExistFile("Aa"));
    EXPECT_TRUE(archive.ExistFile("BB"));
    int size = 0;
    EXPECT_EQ(archive.UncompressFile("Aa", size), nullptr);
}

TEST(ZipArchive, DamagedArchivesFailQuietly)
{
    qvtest::TempDir dir;
    std::ofstream(dir.file("plain.txt")) << "this is not an archive at all, just text";
    ZipArchive notZip(dir.file("plain.txt").c_str());
    EXPECT_EQ(notZip.GetArchiveData(), nullptr);
    EXPECT_FALSE(notZip.ExistFile("anything"));
    EXPECT_FALSE(notZip.UncompressTo(dir.path().c_str(), nullptr));
    ZipArchive missing(dir.file("none.zip").c_str());
    EXPECT_EQ(missing.GetArchiveData(), nullptr);

    sampleArchive().save(dir.file("a.zip"));
    std::string bytes = readAll(dir.file("a.zip"));
    // The end record without a comment is 22 bytes long, so cutting 30 removes it along with the
    // last 8 bytes of the directory.
    std::ofstream(dir.file("cut.zip"), std::ios::binary) << bytes.substr(0, bytes.size() - 30);
    ZipArchive cut(dir.file("cut.zip").c_str());
    EXPECT_EQ(cut.GetArchiveData(), nullptr);
}

TEST(ZipArchive, CorruptDeflateDataIsReportedAsFailure)
{
    qvtest::TempDir dir;
    ZipWriter zip;
    zip.add("good.txt", "fine", false);
    zip.add("bad.txt", kLong, true);
    zip.save(dir.file("d.zip"));
    std::string bytes = readAll(dir.file("d.zip"));
    // The first match is the name in the local header, since the directory comes later in the
    // file; the data begins 7 characters after it.
    const std::string::size_type data = bytes.find("bad.txt") + 7;
    for (int i = 0; i < 8; ++i) {
        // The set bits select a block type that deflate reserves, so decompression fails at the
        // first block.
        bytes[data + i] = static_cast<char>(0xff);
    }
    std::ofstream(dir.file("d.zip"), std::ios::binary) << bytes;

    ZipArchive archive(dir.file("d.zip").c_str());
    int size = 0;
    EXPECT_EQ(archive.UncompressFile("bad.txt", size), nullptr);
    std::filesystem::create_directory(dir.file("out"));
    // One broken entry makes the result false, while the file before it is still written.
    EXPECT_FALSE(archive.UncompressTo(dir.file("out").c_str(), nullptr));
    EXPECT_EQ(readAll(dir.file("out/good.txt")), "fine");
}

TEST(ZipArchive, BackgroundExtractionCompletesOnSuccessAndFailure)
{
    qvtest::TempDir dir;
    sampleArchive().save(dir.file("a.zip"));
    // Polls for up to 2000 sleeps of at least a millisecond, then returns the final state, so a
    // run that hangs fails the test instead of blocking it.
    const auto waitForCompletion = [] {
        for (int i = 0; i < 2000 && !ZipArchive::isUnzipComplete(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return ZipArchive::isUnzipComplete();
    };

    ZipArchive::unzipByThread(dir.file("a.zip").c_str(), dir.path().c_str());
    ASSERT_TRUE(waitForCompletion());
    EXPECT_FALSE(ZipArchive::isUnzipFailed());
    EXPECT_EQ(ZipArchive::getUnzipProgress(), 1.0f);
    EXPECT_EQ(readAll(dir.file("data/deep/level.json")), kLong);

    // Completion is also reported after a failure, so callers must check isUnzipFailed separately.
    // The second wait relies on the start of a new run clearing the completion state of the first.
    ZipArchive::unzipByThread(dir.file("missing.zip").c_str(), dir.path().c_str());
    ASSERT_TRUE(waitForCompletion());
    EXPECT_TRUE(ZipArchive::isUnzipFailed());
}

} // namespace
