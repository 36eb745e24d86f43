#pragma once

#include <string>

// Small files in the writable directory, named relative to it.

// True with the whole content in out when the file exists; out is unchanged otherwise.
bool readStringToFile(const std::string& name, std::string& out);
// Replaces the file with text; a short write removes it again and gives false.
bool saveStringToFile(const std::string& name, const std::string& text);
bool saveDataToFile(const std::string& name, const void* bytes, size_t length);
