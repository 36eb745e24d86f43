#pragma once

#include <string>

// Form and query value coding shared by the gift-code request, the analytics form body and the
// arena's account-server queries.

// The digit of a value 0..15: '0'..'9', then 'A'..'F'.
unsigned char ToHex(unsigned char x);
// 'A'..'Z' give c - 55, 'a'..'z' c - 87, '0'..'9' c - 48, anything else 0.
unsigned char FromHex(unsigned char c);
// Letters, digits and "-", ".", "_", "~" stay; a space becomes "+"; every other byte "%XY".
std::string UrlEncode(const std::string& text);
// Only ASCII letters and digits stay; every other byte (a space too) becomes "%XY", as the
// account server expects its query values.
std::string URLEncode(const std::string& text);
// "+" becomes a space; "%" and the two characters after it become one byte (a missing one counts
// as 0); everything else is copied.
std::string UrlDecode(const std::string& text);
