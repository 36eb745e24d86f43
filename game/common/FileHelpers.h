#pragma once

#include <string>

// Small files in the writable directory, named relative to it.

// True with the whole content in out when the file exists; out is unchanged otherwise.
bool readStringToFile(const std::string& name, std::string& out);
// Replaces the file with text; a short write removes it again and gives false.
bool saveStringToFile(const std::string& name, const std::string& text);
bool saveDataToFile(const std::string& name, const void* bytes, size_t length);
// Writes the bytes to "<name>.part" first and renames that over the file only when every byte
// was written, so the file is never left half written; false (the file as it was) otherwise.
bool replaceDataFileWhole(const std::string& name, const void* bytes, size_t length);
