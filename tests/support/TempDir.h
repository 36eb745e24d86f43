#pragma once

#include <string>

namespace qvtest {

// A fresh directory under the system temp folder, removed with everything in it on destruction.
// path() ends with "/", like the engine's writable directory.
class TempDir {
public:
    TempDir();
    ~TempDir();

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + name; }

private:
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string m_path;
};

} // namespace qvtest
