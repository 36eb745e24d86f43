/*
 * Keeps settings in memory as a map of texts and mirrors the whole map to an XML file. The
 * constructor reads the file once; after that, getters look only at the map, through find(), and
 * parse the text on each call, giving the caller's default when the key is missing or the text is
 * not fully a value of the asked type. Setters format their value and hand it to set(), which
 * changes the map and then calls save(). save() writes a temporary file and renames it over the
 * real one, so a reader meets either the old contents or the new.
 */
#include "engine/storage/UserDefault.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Console.h"
#include "engine/core/Clock.h"

#include <pugixml.hpp>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace engine {

namespace {

const char* const kRootName = "settings";
const char* const kEntryName = "value";

// from_chars must use up the text to its last character: "12" parses, while "12px", " 12" and an
// empty text are refused. A number too large for T fails too, and the caller then takes its
// default.
template <typename T>
bool parseNumber(const std::string& text, T& out)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// to_chars without a precision gives the shortest text that from_chars reads back as the same
// value, whatever the locale, so floats and doubles survive a save and load. Such a text fits
// easily in 64 characters.
template <typename T>
std::string formatNumber(T value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// write() may take fewer bytes than offered, so the loop goes on from where the last call stopped,
// and a call interrupted by a signal is repeated. On false, part of the bytes may already be in
// the file.
bool writeAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // Zero bytes taken counts as failure as well, otherwise the loop could turn forever
        // without progress.
        if (count <= 0) {
            return false;
        }
        done += static_cast<size_t>(count);
    }
    return true;
}

// A rename is a change to the directory, so syncing the file alone does not make its new name
// survive a power cut.
bool syncDirectory(const std::string& path)
{
    // "/data/UserDefault.xml" gives "/data/". Without a slash, npos + 1 wraps to 0 and the empty
    // result is opened as ".".
    const std::string directory = path.substr(0, path.find_last_of('/') + 1);
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The process id of "<file>.<pid>.tmp", or 0 when the name is not such a temporary file.
pid_t writerOf(const std::string& name, const std::string& file)
{
    const std::string suffix = ".tmp";
    // The length is tested first, so at least one character is left between the dots and the
    // subtraction below cannot wrap. "UserDefault.xml.123.tmp" leaves "123".
    if (name.size() <= file.size() + 1 + suffix.size() || name.compare(0, file.size() + 1, file + ".") != 0
        || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return 0;
    }
    const std::string digits = name.substr(file.size() + 1, name.size() - file.size() - 1 - suffix.size());
    pid_t pid = 0;
    // Only a positive id may go on to kill(), where zero and negative numbers address groups of
    // processes.
    return parseNumber(digits, pid) && pid > 0 ? pid : 0;
}

// Signal 0 delivers nothing and only tests that the process exists; EPERM means it exists but
// belongs to another user. Our own id counts as not running: the check is made in the constructor,
// before this process has saved, so a file with that id comes from an earlier process that had the
// same number.
bool isRunning(pid_t pid)
{
    return pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
}

} // namespace

UserDefault* UserDefault::getInstance()
{
    static UserDefault instance;
    return &instance;
}

const char* UserDefault::fileName()
{
    return "UserDefault.xml";
}

// The file name is appended directly, so the writable path has to end with a separator.
UserDefault::UserDefault() : m_path(FileUtils::getInstance()->getWritablePath() + fileName())
{
    removeStaleTemporaries();
    load();
}

// A process killed between writing its temporary file and renaming it leaves the file behind;
// one of a process that still runs may be in the middle of its rename and is left alone.
void UserDefault::removeStaleTemporaries()
{
    std::error_code error;
    const std::filesystem::path directory = FileUtils::getInstance()->getWritablePath();
    // With the error_code overload, a directory that cannot be opened gives an empty loop instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const pid_t writer = writerOf(entry.path().filename().string(), fileName());
        if (writer != 0 && !isRunning(writer) && std::filesystem::remove(entry.path(), error)) {
            Console::log("UserDefault: removed the stale %s", entry.path().c_str());
        }
    }
}

void UserDefault::reload()
{
    // load() only adds or overwrites entries, so keys that are gone from the file would survive
    // without this. If the file is missing or damaged, the store ends up empty.
    m_values.clear();
    load();
}

void UserDefault::load()
{
    pugi::xml_document document;
    // With the flag cleared, raw line breaks and tabs inside an attribute are kept rather than
    // turned into spaces.
    const pugi::xml_parse_result result =
        document.load_file(m_path.c_str(), pugi::parse_default & ~pugi::parse_wconv_attribute);
    // No file yet is the normal state before the first save, so it is not logged.
    if (result.status == pugi::status_file_not_found) {
        return;
    }
    const pugi::xml_node root = document.child(kRootName);
    // pugixml keeps what it parsed before an error, so a root element alone proves nothing; the
    // result is tested too, and no entries are taken from a file that breaks off.
    if (!result || !root) {
        Console::log("UserDefault: %s is damaged (%s), using defaults", m_path.c_str(),
            result ? "no settings element" : result.description());
        return;
    }
    for (const pugi::xml_node entry : root.children(kEntryName)) {
        const pugi::xml_attribute key = entry.attribute("key");
        // An entry without a key is skipped, one without a text reads as an empty string, and of
        // repeated keys the last wins.
        if (key) {
            m_values[key.value()] = entry.attribute("text").value();
        }
    }
}

// Without sync the replacement is atomic but may still sit in the system's cache; with sync both
// the file and its directory are forced to disk.
bool UserDefault::save(bool sync)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(kRootName);
    for (const auto& [key, value] : m_values) {
        pugi::xml_node entry = root.append_child(kEntryName);
        entry.append_attribute("key").set_value(key.c_str());
        entry.append_attribute("text").set_value(value.c_str(), value.size());
    }
    std::ostringstream stream;
    document.save(stream, "  ");
    const std::string bytes = stream.str();

    // Named per process, so two processes saving at once never write into one temporary file.
    const std::string temporary = m_path + "." + std::to_string(::getpid()) + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Console::log("UserDefault: cannot write %s: %s", temporary.c_str(), std::strerror(errno));
        return false;
    }
    // The sync has to come before the rename, or a power cut could leave the real name pointing at
    // incomplete data.
    bool ok = writeAll(fd, bytes) && (!sync || ::fsync(fd) == 0);
    // close() stands first so that the descriptor is released even after a failed write. Its own
    // failure counts, since some file systems report write errors only there.
    ok = ::close(fd) == 0 && ok;
    // Reached only when every byte was written, so a failed save leaves the previous file
    // untouched.
    ok = ok && std::rename(temporary.c_str(), m_path.c_str()) == 0;
    if (!ok) {
        Console::log("UserDefault: saving %s failed: %s", m_path.c_str(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    // The new contents are already in place here; false now means only that the directory could
    // not be synced.
    return !sync || syncDirectory(m_path);
}

// A null key counts as missing. The pointer leads into the map and holds until that entry is
// removed or the map is cleared.
const std::string* UserDefault::find(const char* key) const
{
    if (!key) {
        return nullptr;
    }
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void UserDefault::set(const char* key, const std::string& value)
{
    if (!key) {
        return;
    }
    // The map changes first because save() writes the map. If saving fails, the value stays in
    // memory and goes out with the next save that succeeds.
    m_values[key] = value;
    save(false);
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) const
{
    const std::string* text = find(key);
    int value = 0;
    // "5" gives 5, while "5.0" or a number beyond int gives the default.
    return text && parseNumber(*text, value) ? value : defaultValue;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) const
{
    const std::string* text = find(key);
    if (!text) {
        return defaultValue;
    }
    // The match is exact, so "True" falls through to the default, while an integer stored as 1 or
    // 0 also reads as a bool.
    if (*text == "true" || *text == "1") {
        return true;
    }
    if (*text == "false" || *text == "0") {
        return false;
    }
    return defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) const
{
    const std::string* text = find(key);
    return text ? *text : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) const
{
    const std::string* text = find(key);
    float value = 0.0f;
    return text && parseNumber(*text, value) ? value : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) const
{
    const std::string* text = find(key);
    double value = 0.0;
    return text && parseNumber(*text, value) ? value : defaultValue;
}

void UserDefault::setIntegerForKey(const char* key, int value)
{
    set(key, formatNumber(value));
}

void UserDefault::setIntegerForKey(const char* key, int value, bool recordTime)
{
    // A null key takes the plain path, where set() ignores it; building a std::string from it
    // below would be undefined.
    if (!key || !recordTime) {
        setIntegerForKey(key, value);
        return;
    }
    const std::string now = std::string(key) + "_time_now";
    const std::string last = std::string(key) + "_time_last";
    const auto previous = m_values.find(now);
    if (previous != m_values.end()) {
        // The old time must be copied before it is overwritten: with 100 stored and the clock at
        // 250, last becomes 100 and now becomes 250.
        m_values[last] = previous->second;
    }
    // Put straight into the map, so the set() that follows saves both times and the value in one
    // rewrite of the file.
    m_values[now] = formatNumber(static_cast<long long>(Clock::nowMilliseconds() / 1000));
    set(key, formatNumber(value));
}

void UserDefault::setBoolForKey(const char* key, bool value)
{
    set(key, value ? "true" : "false");
}

void UserDefault::setStringForKey(const char* key, const std::string& value)
{
    set(key, value);
}

void UserDefault::setFloatForKey(const char* key, float value)
{
    set(key, formatNumber(value));
}

void UserDefault::setDoubleForKey(const char* key, double value)
{
    set(key, formatNumber(value));
}

bool UserDefault::hasKey(const char* key) const
{
    return find(key) != nullptr;
}

void UserDefault::removeKey(const char* key)
{
    // The file is rewritten only when something was really erased.
    if (key && m_values.erase(key) > 0) {
        save(false);
    }
}

bool UserDefault::flush()
{
    return save(true);
}

} // namespace engine
