#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace rtl {

// Text as the program holds it: 8-bit bytes in the Shift-JIS code page as Windows has it,
// whatever the locale of the process is.
using AnsiString = std::string;

// That code page's number, the one place it is written: Windows converts it under the number,
// glibc's iconv under "CP" and the number.
inline constexpr unsigned ansiCodePage = 932;

// A lead byte starts a double-byte character; the byte after it is its trail byte, which may
// look like "\\", "." or any other ASCII character and must not be taken for one.
constexpr bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// The length in bytes of the character that starts `text`, which is not empty: 2 for a lead
// byte with a byte after it, else 1. A lead byte that ends the text stands alone.
constexpr size_t characterLength(std::string_view text)
{
    return isLeadByte(static_cast<unsigned char>(text[0])) && text.size() > 1 ? 2 : 1;
}

// Opens the conversions between UTF-8 and the code page for the calling thread; raises
// std::runtime_error, naming what cannot be converted, when the system lacks the code page.
// The conversions open them on first use too; the program calls this once at start so that a
// missing code page is found before any text is converted.
void openCodePage();

// The bytes of the UTF-8 character that `utf8` starts with: 1 to 4, or 1 for a byte that does
// not start a well-formed sequence. `utf8` is not empty.
std::size_t utf8SequenceLength(std::string_view utf8);

// UTF-8 into the code page. A character that the code page cannot hold becomes "?", as does a
// byte sequence that is not UTF-8. What "hold" means is each system's: Windows holds a
// character when its code, read back, is the same character, and never writes one character as
// another; glibc writes a few as the code of a look-alike (U+00A5 as 0x5C, the backslash; U+301C
// as 0x8160, which reads back as U+FF5E).
AnsiString toAnsi(std::string_view utf8);

// UTF-16 into the code page, as toAnsi of UTF-8: one "?" for each character the code page
// cannot hold, a surrogate pair being one character and a lone surrogate another.
AnsiString toAnsi(std::u16string_view utf16);

// The code page into UTF-8. A byte sequence with no mapping becomes U+FFFD.
std::string toUtf8(std::string_view ansi);

// The code page into UTF-16: one code unit for each character, U+FFFD for a byte sequence with
// no mapping.
std::u16string toUtf16(std::string_view ansi);

// Lower case as the code page knows it: ASCII letters and the double-byte full-width Latin,
// Greek and Cyrillic capitals. Trail bytes are never taken for letters.
AnsiString ansiLowerCase(std::string_view text);

} // namespace rtl
