#include "error_box_text.h"

namespace rtl {

AnsiString errorBoxText(std::string_view message)
{
    AnsiString text(message);
    if (text.empty())
        return text;
    // The last character is double-byte when a character of two bytes ends the text.
    size_t last = 0;
    for (size_t at = 0; at < text.size(); at += characterLength(message.substr(at)))
        last = at;
    if (last + 2 == text.size() || static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace rtl
