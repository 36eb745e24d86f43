#pragma once

#include <cstdio>
#include <string>

// Threshold of a message: 1 writes everything, 4 only level-4 messages. The game uses 3 for
// ordinary traces, 1 for a few important events and 4 for start-up and screen changes.
typedef int LOG_LEVEL;
// 1 the engine's console, 2 a file in the writable directory.
typedef int LOG_MODE;

struct LogChoice {
    LOG_LEVEL level;
    LOG_MODE mode;
};

// The process-wide logger. Level and mode come once per run from the remote setting "Log":
// ";"-separated entries "brand,model,version,level,mode", the first being the default and the
// first later entry naming this device winning. The setting is read through HostHooks; before the
// host facade is connected (and in plain tests) it reads as empty.
class Log {
public:
    virtual ~Log();

    static Log* sharedLog();

    static LogChoice chooseLevelAndMode(const std::string& config, const std::string& brand,
                                        const std::string& model, const std::string& version);

    void logInfo(LOG_LEVEL level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Written whatever the threshold, prefixed "Error: ".
    void logError(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void logLog(std::string& message);

    void setLogLevel(LOG_LEVEL level, LOG_MODE mode);
    void readOnlineConfig();
    // Full path of the first "<package>_<date>_<n>.txt" of the writable directory that does
    // not exist yet.
    std::string getFileName();

    LOG_LEVEL getLogLevel() const { return m_level; }
    LOG_MODE getLogMode() const { return m_mode; }

private:
    Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void start();

    static Log* s_logUtils;

    LOG_LEVEL m_level;
    LOG_MODE m_mode;
    FILE* m_file;
};
