#include "pasted_text.h"

namespace forms {

std::u16string_view firstLine(std::u16string_view text)
{
    return text.substr(0, text.find_first_of(u"\r\n"));
}

} // namespace forms
