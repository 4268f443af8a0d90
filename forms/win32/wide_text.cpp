#include "wide_text.h"

#include "rtl/utf16.h"

namespace forms::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "wide text is UTF-16 on Windows");

std::u16string utf16Of(std::wstring_view wide)
{
    return std::u16string(wide.begin(), wide.end());
}

std::wstring wideOf(std::u16string_view utf16)
{
    return std::wstring(utf16.begin(), utf16.end());
}

std::wstring toWide(std::string_view ansi)
{
    return wideOf(rtl::toUtf16(ansi));
}

std::wstring wideFromUtf8(std::string_view utf8)
{
    return wideOf(rtl::utf16FromUtf8(utf8));
}

rtl::AnsiString toAnsi(std::wstring_view wide)
{
    return rtl::toAnsi(utf16Of(wide));
}

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace forms::win32
