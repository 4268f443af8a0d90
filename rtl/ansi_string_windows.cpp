// The conversions of the code page on Windows: the system's own, one character at a time, so
// that what cannot be converted is replaced exactly as on POSIX systems (one "?" or U+FFFD for
// each character the lead-byte and UTF-16 rules delimit).

#include "ansi_string.h"

#include "utf16.h"

#include <windows.h>

#include <stdexcept>

namespace rtl {
namespace {

constexpr UINT codePage = ansiCodePage;

// Appends the code of `c` when the code page holds it as itself, "?" otherwise. Held means
// that its code, read back, is `c` again: asked of the round trip rather than of the
// converter's flags, which do not report an approximation ("best fit") on every version of the
// system.
void appendHeld(AnsiString &out, wchar_t c)
{
    char bytes[2];
    const int length = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &c, 1, bytes,
                                           sizeof bytes, nullptr, nullptr);
    wchar_t back[2];
    if (length > 0 &&
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, length, back, 2) == 1 &&
        back[0] == c)
        out.append(bytes, static_cast<size_t>(length));
    else
        out += '?';
}

} // namespace

void openCodePage()
{
    if (!IsValidCodePage(codePage))
        throw std::runtime_error("code page " + std::to_string(codePage) + " is not installed");
}

AnsiString toAnsi(std::string_view utf8)
{
    return toAnsi(utf16FromUtf8(utf8));
}

AnsiString toAnsi(std::u16string_view utf16)
{
    AnsiString out;
    out.reserve(utf16.size());
    for (size_t i = 0, length = 0; i < utf16.size(); i += length) {
        length = utf16CharacterLength(utf16.substr(i));
        const char16_t c = utf16[i];
        // The code page holds no character beyond the Basic Multilingual Plane.
        if (length == 2 || (c >= 0xD800 && c <= 0xDFFF))
            out += '?';
        else
            appendHeld(out, static_cast<wchar_t>(c));
    }
    return out;
}

std::u16string toUtf16(std::string_view ansi)
{
    std::u16string out;
    out.reserve(ansi.size());
    for (size_t i = 0, length = 0; i < ansi.size(); i += length) {
        length = characterLength(ansi.substr(i));
        wchar_t wide[2];
        const int written = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, ansi.data() + i,
                                                static_cast<int>(length), wide, 2);
        out += written == 1 ? static_cast<char16_t>(wide[0]) : u'\uFFFD';
    }
    return out;
}

std::string toUtf8(std::string_view ansi)
{
    return utf8FromUtf16(toUtf16(ansi));
}

} // namespace rtl
