#pragma once

#include "rtl/ansi_string.h"

#include <string>
#include <string_view>

namespace forms::win32 {

// Between the program's code-page text (code page 932, whatever the system's ANSI code page
// is) and the wide text of the system's controls.

std::wstring toWide(std::string_view ansi);

// The layout's and the system's UTF-8 texts, into wide text.
std::wstring wideFromUtf8(std::string_view utf8);

// A character that code page 932 cannot hold becomes "?".
rtl::AnsiString toAnsi(std::wstring_view wide);

// The text as the code page holds it, in wide characters: every character that code page 932
// holds as itself stays, every other one (a character it has no code for, one it would only
// approximate, a surrogate pair, a lone surrogate) becomes one "?".
std::wstring heldByCodePage(std::wstring_view wide);

} // namespace forms::win32
