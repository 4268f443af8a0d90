/*
 * Measures one UTF-8 character by its first byte, checking each continuation byte, and lowers
 * Shift-JIS text character by character, using characterLength so a trail byte is never read as a
 * letter.
 */
#include "ansi_string.h"

namespace rtl {

size_t utf8SequenceLength(std::string_view s)
{
    auto b = static_cast<unsigned char>(s[0]);
    // 0xE3 gives 3; a stray continuation byte, 0x80 to 0xBF, gives 1.
    size_t n = b < 0xC0 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    // A malformed sequence is skipped one byte at a time.
    for (size_t i = 1; i < n; ++i)
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 1;
    return n;
}

AnsiString ansiLowerCase(std::string_view text)
{
    AnsiString out(text);
    for (size_t i = 0, length = 0; i < out.size(); i += length) {
        length = characterLength(std::string_view(out).substr(i));
        auto b = static_cast<unsigned char>(out[i]);
        if (b >= 'A' && b <= 'Z') {
            out[i] = static_cast<char>(b + ('a' - 'A'));
        } else if (length == 2) {
            unsigned code = b << 8 | static_cast<unsigned char>(out[i + 1]);
            // 0x8260, full-width A, becomes 0x8281; from 0x844F the Cyrillic shift is 0x31,
            // stepping over 0x847F.
            if (code >= 0x8260 && code <= 0x8279) // full-width A-Z
                code += 0x21;
            else if (code >= 0x839F && code <= 0x83B6) // Greek capitals
                code += 0x20;
            else if (code >= 0x8440 && code <= 0x8460) // Cyrillic capitals, 0x847F is unused
                code += code >= 0x844F ? 0x31 : 0x30;
            out[i] = static_cast<char>(code >> 8);
            out[i + 1] = static_cast<char>(code & 0xFF);
        }
    }
    return out;
}

} // namespace rtl
