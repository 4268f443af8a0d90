#pragma once

#include <string_view>

namespace forms {

// Of a text of several lines, the first one: the text up to its first "\r" or "\n", so that
// "\r\n", "\n" and a lone "\r" each end a line. A one-line edit box takes this of a paste.
std::u16string_view firstLine(std::u16string_view text);

} // namespace forms
