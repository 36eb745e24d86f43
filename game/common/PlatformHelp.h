#pragma once

#include <string>

// Small platform operations: resource copies, the app version, and calls that do nothing on
// this platform.
class PlatformHelp {
public:
    // Copies a resource (search paths apply) to the path dst. When src cannot be read nothing
    // is written and the answer is false, so a good copy at dst is never truncated.
    static bool copyFileToPath(const char* src, const char* dst);
    // Replaces the file at path with the bytes; false when it cannot be opened or written.
    static bool writeTofile(const char* data, int length, const std::string& path);
    static bool copyFileToPathAndEncryption(const char* src, const char* dst, const char* key);
    static bool copyFileToPathAndDecrypt(const char* src, const char* dst, const char* key);
    static std::string getAppVersion();

    static void loginGameCenter();
    static void reportScore(int score, const char* board);
    static void deleteFileByName(const char* name);
    static void showCamera();
    static void showAlbum();
    // The host application sets up the co-op link itself on this platform: both do nothing.
    static void bluetoothLink();
    static void bluetoothHost();
    // Asked of the host application on every call: this device is the host of the co-op link.
    static bool isHost();
    static void sendBluetoothData(const std::string& text);
    static void bluetoothDisconnect();
    static int getCurrentRank();
    static void showGameRank();

private:
    PlatformHelp() = delete;
};
