/*
 * Converts text between UTF-8 and UTF-16, one character at a time, and never fails: ill-formed
 * input only yields U+FFFD. utf16FromUtf8 lets utf8SequenceLength mark off each sequence, decodes
 * it with codePointOf and writes one code unit or a surrogate pair. utf8FromUtf16 uses
 * utf16CharacterLength to find pairs, rebuilds the code point and encodes it with appendUtf8.
 */
#include "utf16.h"

#include "ansi_string.h"

namespace rtl {
namespace {

constexpr char16_t replacement = u'\uFFFD';

bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The code point of one UTF-8 sequence as utf8SequenceLength delimits it, or -1 when it is not
// a well-formed character.
long codePointOf(std::string_view sequence)
{
    // The sequence must not be empty; the lead is read as unsigned so that bytes above 0x7F
    // compare as large values.
    const auto lead = static_cast<unsigned char>(sequence[0]);
    // A one-byte sequence is a character only when it is ASCII, so a stray continuation or lead
    // byte gives -1.
    if (sequence.size() == 1)
        return lead < 0x80 ? lead : -1;
    // Keeps the payload bits of the lead byte: 5 for a two-byte, 4 for a three-byte and 3 for a
    // four-byte sequence.
    const unsigned char leadMask = sequence.size() == 2 ? 0x1F : sequence.size() == 3 ? 0x0F : 0x07;
    long code = lead & leadMask;
    for (size_t i = 1; i < sequence.size(); ++i)
        code = code << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    constexpr long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // smallest[] rejects overlong forms: C0 80 decodes to 0, below 0x80. A lead of F8 or more has
    // no valid length, and surrogates and values beyond U+10FFFF are not characters.
    if (lead >= 0xF8 || code < smallest[sequence.size()] || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF))
        return -1;
    return code;
}

// Writes the shortest UTF-8 form; the callers pass at most 0x10FFFF, so four bytes are the most it
// writes.
void appendUtf8(std::string &out, unsigned long code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::size_t utf16CharacterLength(std::u16string_view utf16)
{
    // A high surrogate at the end, or one not followed by a low surrogate, counts as one unit; the
    // caller then replaces it.
    return utf16.size() > 1 && isHighSurrogate(utf16[0]) && isLowSurrogate(utf16[1]) ? 2 : 1;
}

std::u16string utf16FromUtf8(std::string_view utf8)
{
    std::u16string out;
    // UTF-16 never has more units than UTF-8 has bytes, so this one reservation is enough.
    out.reserve(utf8.size());
    for (size_t i = 0, length = 0; i < utf8.size(); i += length) {
        // Each step advances by the length utf8SequenceLength gives, so an ill-formed run becomes
        // as many U+FFFD as it has sequences.
        length = utf8SequenceLength(utf8.substr(i));
        const long code = codePointOf(utf8.substr(i, length));
        if (code < 0) {
            out += replacement;
        } else if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // Code points above U+FFFF become a pair: U+1F600 minus 0x10000 is 0xF600, giving
            // 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string utf8FromUtf16(std::u16string_view utf16)
{
    std::string out;
    // A unit yields at most three bytes, and a pair yields four bytes from two units, so this
    // reservation covers the worst case.
    out.reserve(utf16.size() * 3);
    for (size_t i = 0, length = 0; i < utf16.size(); i += length) {
        length = utf16CharacterLength(utf16.substr(i));
        const char16_t first = utf16[i];
        if (length == 2)
            appendUtf8(out, 0x10000 + (static_cast<unsigned long>(first - 0xD800) << 10) +
                                static_cast<unsigned long>(utf16[i + 1] - 0xDC00));
        else if (isHighSurrogate(first) || isLowSurrogate(first))
            appendUtf8(out, replacement);
        else
            appendUtf8(out, first);
    }
    return out;
}

} // namespace rtl
