/*
 * Keeps one logger, made on first use, that filters messages by level and writes them to the
 * console or a file. sharedLog creates it and runs start, which reads the remote setting, matches
 * it against the device and applies the result through setLogLevel. logInfo and logError format
 * their text and pass it to logLog, where an open m_file decides the destination.
 */
#include "game/common/Log.h"

#include "engine/assets/FileUtils.h"
#include "engine/platform/ConsoleLog.h"

#include "game/common/HostHooks.h"
#include "game/common/StringUtils.h"
#include "game/common/SystemInfo.h"
#include "game/common/TimeUtils.h"

#include <cstdarg>
#include <cstdlib>
#include <memory>
#include <new>
#include <sys/stat.h>

namespace {

const size_t kMessageSize = 102400;
const char* const kDefaultConfig = "0,0,0,1,1;";

std::string writablePath()
{
    return engine::FileUtils::getInstance()->getWritablePath();
}

bool fileExists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Text beyond kMessageSize - 1 characters is cut off. The buffer is on the heap because 100 KB is
// a lot for a thread's stack; if it cannot be allocated the message is empty.
std::string formatMessage(const char* format, va_list args)
{
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[kMessageSize]);
    if (!buffer) {
        return std::string();
    }
    std::vsnprintf(buffer.get(), kMessageSize, format, args);
    return buffer.get();
}

// Brings a field into 1..high: with high 4, "9" gives 4, while "0", "-2" and "x" give 1, as strtol
// reads non-numeric text as 0.
int clampField(const std::string& field, int high)
{
    const long value = std::strtol(field.c_str(), nullptr, 10);
    if (value <= 0) {
        return 1;
    }
    return value > high ? high : static_cast<int>(value);
}

bool namesDevice(const std::vector<std::string>& fields, const std::string& brand, const std::string& model,
                 const std::string& version)
{
    return fields.size() == 5 && fields[0] == brand && fields[2] == version && fields[1] == model;
}

} // namespace

Log* Log::s_logUtils = nullptr;

// Level 0 lets all messages through until the setting has been applied.
Log::Log()
    : m_level(0)
    , m_mode(0)
    , m_file(nullptr)
{
}

Log::~Log()
{
    if (m_file) {
        std::fclose(m_file);
    }
}

Log* Log::sharedLog()
{
    if (!s_logUtils) {
        // The pointer is set before start runs, so a sharedLog call made during start gets this
        // object instead of building a second one.
        s_logUtils = new Log();
        s_logUtils->start();
    }
    return s_logUtils;
}

void Log::start()
{
    // Comes first so that the lines after it follow the chosen level and mode.
    readOnlineConfig();
    SystemInfo::logSystemInfo();
    logInfo(4, "Package Name: %s", SystemInfo::getPackageName().c_str());
    logInfo(4, "App version: %s", SystemInfo::getAppVersion().c_str());
    engine::consoleLog("Writable path: %s", writablePath().c_str());
    const std::string sdCard = SystemInfo::getSDCardBase();
    if (!sdCard.empty()) {
        engine::consoleLog("SD card path: %s", sdCard.c_str());
    }
}

// With "0,0,0,1,1;b,m,9,3,2" a device b, m, 9 gets level 3 and mode 2, and other devices get 1 and
// 1. The first entry is never compared with the device. A chosen entry without exactly five fields
// gives {1, 1}.
LogChoice Log::chooseLevelAndMode(const std::string& config, const std::string& brand, const std::string& model,
                                  const std::string& version)
{
    const std::vector<std::string> entries = split(config, ";");
    std::string chosen = entries[0];
    for (size_t i = 1; i < entries.size(); ++i) {
        if (!entries[i].empty() && namesDevice(split(entries[i], ","), brand, model, version)) {
            chosen = entries[i];
            break;
        }
    }
    const std::vector<std::string> fields = split(chosen, ",");
    if (fields.size() != 5) {
        return {1, 1};
    }
    return {clampField(fields[3], 4), clampField(fields[4], 2)};
}

void Log::logInfo(LOG_LEVEL level, const char* format, ...)
{
    if (level < m_level) {
        return;
    }
    va_list args;
    va_start(args, format);
    std::string message = formatMessage(format, args);
    va_end(args);
    logLog(message);
}

void Log::logError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string message = "Error: " + formatMessage(format, args);
    va_end(args);
    logLog(message);
    SystemInfo::logStack();
}

// For a file the newline is appended to the caller's own string. Flushing after each message keeps
// it from being lost in the stdio buffer if the process dies.
void Log::logLog(std::string& message)
{
    if (m_file) {
        message += "\n";
        std::fwrite(message.data(), 1, message.size(), m_file);
        std::fflush(m_file);
        return;
    }
    // Passing the message as an argument keeps percent signs in it from being read as a format.
    engine::consoleLog("%s", message.c_str());
}

// The level changes even when the mode stays the same; in that case an open file is kept and
// written on.
void Log::setLogLevel(LOG_LEVEL level, LOG_MODE mode)
{
    engine::consoleLog(" Log::setLogLevel(%d,%d) -> (%d,%d)", m_level, m_mode, level, mode);
    m_level = level;
    if (mode == m_mode) {
        return;
    }
    if (m_mode == 2 && m_file) {
        std::fclose(m_file);
        // logLog and the destructor test this pointer, so it must not outlive the closed file.
        m_file = nullptr;
    }
    m_mode = mode;
    if (m_mode == 2) {
        const std::string name = getFileName();
        // If the file cannot be opened m_file stays null and messages go to the console although
        // the mode is 2.
        m_file = std::fopen(name.c_str(), "wt+");
        engine::consoleLog("log file name: %s", name.c_str());
    }
}

void Log::readOnlineConfig()
{
    std::string config = HostHooks::shared().getOnlineConfig("Log", "", false);
    if (config.empty()) {
        config = kDefaultConfig;
    }
    const std::string brand = SystemInfo::getDeviceBrand();
    const std::string model = SystemInfo::getSystemModel();
    const std::string version = SystemInfo::getSystemVersion();
    const LogChoice choice = chooseLevelAndMode(config, brand, model, version);
    engine::consoleLog("Log level: %d,mode: %d", choice.level, choice.mode);
    // Applied before the logInfo calls below so that they land in the chosen destination.
    setLogLevel(choice.level, choice.mode);
    logInfo(4, "Log config: %s", config.c_str());
    logInfo(4, "Device Brand: %s", brand.c_str());
    logInfo(4, "System Model: %s", model.c_str());
    logInfo(4, "System Version: %s", version.c_str());
    logInfo(4, "Log level: %d,mode: %d", choice.level, choice.mode);
}

std::string Log::getFileName()
{
    const std::string dir = writablePath();
    const std::string date = dateToString(getSystemTime(true), true, TimeFormatYearFirst, TimeSepDash);
    const std::string package = SystemInfo::getPackageName();
    // With files _1 and _2 present the answer ends in _3. The file is not created here, so a
    // second call before it is opened gives the same name.
    for (int n = 1;; ++n) {
        const std::string path = dir + package + "_" + date + "_" + std::to_string(n) + ".txt";
        if (!fileExists(path)) {
            return path;
        }
    }
}
