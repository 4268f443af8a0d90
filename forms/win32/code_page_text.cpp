#include "code_page_text.h"

#include <windows.h>

namespace forms::win32 {
namespace {

constexpr UINT codePage = 932;

bool isSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

bool isHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(wchar_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Whether the code page holds `c` as itself: its code, read back, is `c` again. Asked of the
// round trip rather than of the converter's flags, which do not say whether a character was
// only approximated ("best fit") on every version of the system.
bool heldAsItself(wchar_t c)
{
    char bytes[2];
    BOOL usedDefault = FALSE;
    const int length = WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &c, 1, bytes,
                                           sizeof bytes, nullptr, &usedDefault);
    if (length <= 0 || usedDefault)
        return false;
    wchar_t back[2];
    return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes, length, back, 2) == 1 &&
           back[0] == c;
}

std::wstring wideFrom(UINT from, std::string_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(from, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(from, 0, text.data(), size, wide.data(), length);
    return wide;
}

} // namespace

std::wstring toWide(std::string_view ansi)
{
    return wideFrom(codePage, ansi);
}

std::wstring wideFromUtf8(std::string_view utf8)
{
    return wideFrom(CP_UTF8, utf8);
}

rtl::AnsiString toAnsi(std::wstring_view wide)
{
    const std::wstring held = heldByCodePage(wide);
    if (held.empty())
        return {};
    const int size = static_cast<int>(held.size());
    const int length =
        WideCharToMultiByte(codePage, 0, held.data(), size, nullptr, 0, nullptr, nullptr);
    rtl::AnsiString ansi(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, held.data(), size, ansi.data(), length, nullptr, nullptr);
    return ansi;
}

std::wstring heldByCodePage(std::wstring_view wide)
{
    std::wstring held;
    held.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        const wchar_t c = wide[i];
        if (isSurrogate(c)) {
            // A pair is one character beyond the code page: one "?" for both halves.
            if (isHighSurrogate(c) && i + 1 < wide.size() && isLowSurrogate(wide[i + 1]))
                ++i;
            held += L'?';
        } else {
            held += heldAsItself(c) ? c : L'?';
        }
    }
    return held;
}

} // namespace forms::win32
