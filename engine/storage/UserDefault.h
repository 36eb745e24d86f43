#pragma once

#include <map>
#include <string>

namespace engine {

// The key-value settings store: typed values kept as texts in one file, "UserDefault.xml" in
// the writable directory, read on first use. Every change rewrites the file by atomic
// replacement, so a crash never leaves it half written; flush() also syncs it to the disk.
// A damaged file is logged and read as an empty store.
class UserDefault {
public:
    static UserDefault* getInstance();
    static const char* fileName();

    int getIntegerForKey(const char* key, int defaultValue = 0) const;
    bool getBoolForKey(const char* key, bool defaultValue = false) const;
    std::string getStringForKey(const char* key, const std::string& defaultValue = "") const;
    float getFloatForKey(const char* key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const char* key, double defaultValue = 0.0) const;

    void setIntegerForKey(const char* key, int value);
    // With recordTime, also keeps when the value changed: "<key>_time_now" gets the clock's
    // whole seconds and "<key>_time_last" the time of the change before (absent the first time).
    void setIntegerForKey(const char* key, int value, bool recordTime);
    void setBoolForKey(const char* key, bool value);
    void setStringForKey(const char* key, const std::string& value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);

    bool hasKey(const char* key) const;
    void removeKey(const char* key);

    // Makes every change durable: the file is written, synced and renamed into place.
    bool flush();
    // Drops the values in memory and reads the file again (after something else replaced it).
    void reload();

private:
    UserDefault();

    const std::string* find(const char* key) const;
    void set(const char* key, const std::string& value);
    void removeStaleTemporaries();
    void load();
    bool save(bool sync);

    std::string m_path;
    std::map<std::string, std::string> m_values;
};

} // namespace engine
