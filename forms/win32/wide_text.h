#pragma once

#include "rtl/ansi_string.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace forms::win32 {

// The system's wide text is UTF-16, so rtl's conversions serve the controls: these only change
// the type of the code units.

std::u16string utf16Of(std::wstring_view wide);
std::wstring wideOf(std::u16string_view utf16);

// The program's code-page text into wide text (rtl::toUtf16).
std::wstring toWide(std::string_view ansi);

// The layout's and the system's UTF-8 texts, into wide text.
std::wstring wideFromUtf8(std::string_view utf8);

// Wide text into the code page (rtl::toAnsi): "?" for a character it cannot hold.
rtl::AnsiString toAnsi(std::wstring_view wide);

// A window's text as the system holds it.
std::wstring windowText(HWND window);

} // namespace forms::win32
