/*
 * Converts strings between UTF-8 and UTF-16. One direction decodes a character at a time through a
 * shared index that moves forward by at least one byte per call, so malformed input cannot stall
 * it; the other joins surrogate pairs before encoding. Neither reports errors: bad input turns
 * into U+FFFD and conversion goes on.
 */
#include "engine/platform/Utf16.h"

#include "engine/text/Utf8.h"

namespace engine {

namespace {

const char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Decodes one character at text[i] and advances i past it.
char32_t decodeUtf8(const std::string& text, size_t& i)
{
    const unsigned char lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    // The lead byte gives the length; the shortest form is the only valid one.
    struct Form {
        unsigned char mask, bits;
        int extra;
        char32_t minimum;
    };
    static const Form forms[] = {{0xE0, 0xC0, 1, 0x80}, {0xF0, 0xE0, 2, 0x800}, {0xF8, 0xF0, 3, 0x10000}};
    const Form* form = nullptr;
    for (const Form& candidate : forms) {
        if ((lead & candidate.mask) == candidate.bits) {
            form = &candidate;
        }
    }
    if (!form) {
        return kReplacement;
    }
    const int extra = form->extra;
    const char32_t minimum = form->minimum;
    char32_t code = lead & static_cast<unsigned char>(~form->mask);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || !isContinuation(static_cast<unsigned char>(text[i]))) {
            // The offending byte is not consumed, so it is decoded next as a lead of its own: C3
            // 41 gives U+FFFD, then 'A'.
            return kReplacement;
        }
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // C0 80 decodes to 0, below the two-byte minimum 0x80, and is refused.
    return code < minimum || code > 0x10FFFF || surrogate ? kReplacement : code;
}

} // namespace

std::u16string Utf16::fromUtf8(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const char32_t code = decodeUtf8(text, i);
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600: its top ten bits give D83D, its low ten DE00.
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string Utf16::toUtf8(const char16_t* text, size_t length)
{
    std::string out;
    // Three bytes is the most one unit needs; a pair takes four for two units.
    out.reserve(length * 3);
    for (size_t i = 0; i < length; ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            Utf8::append(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A surrogate without its partner is replaced alone; the unit after it is still read
            // normally.
            Utf8::append(out, kReplacement);
        } else {
            Utf8::append(out, unit);
        }
    }
    return out;
}

} // namespace engine
