#pragma once

#include <string>

// Data files stored under their name with ".sc" appended. A scrambled file holds the Base64
// text of the plain content with all but its last RAPID_DATA_TAIL_LENGTH characters reversed;
// the pack builder writes them with the same constant.
const int RAPID_DATA_TAIL_LENGTH = 6;

// Reads name + ".sc" through the resource search paths; with unscrambling on, undoes the
// scrambling (a text that fails to decode gives an empty out and still true). False, with out
// unchanged, when the file is missing or empty.
bool readRapidData(const std::string& name, std::string& out, bool unscrambling);

// Reverses the first count characters in place; nothing when count is 1 or less.
void strReverse(std::string& text, int count);
void strReverse(std::string& text);

// The stored text of a scrambled file, and back.
std::string scrambleRapidData(const std::string& plain);
std::string unscrambleRapidData(std::string stored);
