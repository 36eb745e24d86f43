/*
 * Copies resource files out to plain paths and hands the remaining platform calls on. Each copy
 * first resolves src through the engine's search paths; the plain copy then reads all bytes before
 * writeTofile opens dst, while the keyed copies leave the file work to VZFileUtils. Link calls go
 * to HostHooks and the version comes from SystemInfo.
 */
#include "game/common/PlatformHelp.h"

#include "engine/assets/FileUtils.h"
#include "game/common/HostHooks.h"
#include "game/common/Log.h"
#include "game/common/SystemInfo.h"
#include "game/common/VZFileUtils.h"

#include <cstdio>
#include <filesystem>

namespace {

bool isEmptyFile(const std::string& path)
{
    // On failure file_size sets error instead of throwing, so a missing file does not count as an
    // empty one.
    std::error_code error;
    return std::filesystem::file_size(path, error) == 0 && !error;
}

} // namespace

bool PlatformHelp::copyFileToPath(const char* src, const char* dst)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(src ? src : "");
    const std::vector<unsigned char> data = path.empty() ? std::vector<unsigned char>() : files->getDataFromFile(path);
    // Empty data can mean a failed read or a resource of zero bytes; only the second goes on and
    // is copied as an empty file.
    if (path.empty() || (data.empty() && !isEmptyFile(path))) {
        Log::sharedLog()->logInfo(3, "copyFileToPath: cannot read %s", src ? src : "");
        return false;
    }
    return writeTofile(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()), dst ? dst : "");
}

bool PlatformHelp::writeTofile(const char* data, int length, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        return false;
    }
    // A length of zero or less leaves data unread and the file empty.
    const size_t size = length > 0 ? static_cast<size_t>(length) : 0;
    const size_t written = size ? std::fwrite(data, 1, size, file) : 0;
    // fclose stands first so that the file is closed even after a short write. It also flushes the
    // buffer, so a full disk may show only here.
    return std::fclose(file) == 0 && written == size;
}

bool PlatformHelp::copyFileToPathAndEncryption(const char* src, const char* dst, const char* key)
{
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(src ? src : "");
    Log::sharedLog()->logInfo(3, "%s", path.c_str());
    return VZFileUtils::encodeFileByXOR(path.c_str(), dst, key);
}

bool PlatformHelp::copyFileToPathAndDecrypt(const char* src, const char* dst, const char* key)
{
    const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(src ? src : "");
    // The same call as for encryption: XOR with the same key a second time restores the bytes.
    return VZFileUtils::encodeFileByXOR(path.c_str(), dst, key);
}

std::string PlatformHelp::getAppVersion()
{
    return SystemInfo::getAppVersion();
}

void PlatformHelp::loginGameCenter()
{
}

void PlatformHelp::reportScore(int, const char*)
{
}

void PlatformHelp::deleteFileByName(const char*)
{
}

void PlatformHelp::showCamera()
{
}

void PlatformHelp::showAlbum()
{
}

void PlatformHelp::bluetoothLink()
{
}

void PlatformHelp::bluetoothHost()
{
}

bool PlatformHelp::isHost()
{
    return HostHooks::shared().isConnectHost();
}

void PlatformHelp::sendBluetoothData(const std::string& text)
{
    HostHooks::shared().writeDataToConnect(text);
}

void PlatformHelp::bluetoothDisconnect()
{
    HostHooks::shared().disAppConnect();
}

int PlatformHelp::getCurrentRank()
{
    return 1;
}

void PlatformHelp::showGameRank()
{
    Log::sharedLog()->logInfo(3, "此功能尚未开放");
}
