#include "pasted_text.h"

namespace forms::win32 {

std::wstring_view firstLine(std::wstring_view text)
{
    return text.substr(0, text.find_first_of(L"\r\n"));
}

} // namespace forms::win32
