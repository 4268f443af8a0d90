#pragma once

#include <string_view>

namespace forms::win32 {

// Of a text of several lines, the first one: the text up to its first "\r" or "\n", so that
// "\r\n", "\n" and a lone "\r" each end a line.
std::wstring_view firstLine(std::wstring_view text);

} // namespace forms::win32
