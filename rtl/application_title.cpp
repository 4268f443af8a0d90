#include "application_title.h"

namespace rtl {
namespace {

// Where each character of `text` starts; a lead byte and its trail byte are one character.
template <typename Visit> void forEachCharacter(std::string_view text, Visit visit)
{
    for (size_t i = 0; i < text.size();) {
        size_t length =
            isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        visit(i, length);
        i += length;
    }
}

} // namespace

AnsiString applicationTitle(std::string_view path, char separator)
{
    path = path.substr(0, 255);
    size_t nameStart = 0;
    forEachCharacter(path, [&](size_t at, size_t length) {
        if (length == 1 && path[at] == separator)
            nameStart = at + 1;
    });
    std::string_view name = path.substr(nameStart);
    size_t nameEnd = name.size();
    forEachCharacter(name, [&](size_t at, size_t length) {
        if (length == 1 && name[at] == '.' && nameEnd == name.size())
            nameEnd = at;
    });
    name = name.substr(0, nameEnd);
    if (name.empty())
        return {};
    size_t first = isLeadByte(static_cast<unsigned char>(name[0])) && name.size() > 1 ? 2 : 1;
    return AnsiString(name.substr(0, first)) + ansiLowerCase(name.substr(first));
}

AnsiString errorBoxText(std::string_view message)
{
    AnsiString text(message);
    if (text.empty())
        return text;
    // The last character is double-byte when its lead byte starts a pair that ends the text.
    bool lastIsDoubleByte = false;
    forEachCharacter(text, [&](size_t at, size_t length) {
        lastIsDoubleByte = length == 2 && at + 2 == text.size();
    });
    auto last = static_cast<unsigned char>(text.back());
    if (lastIsDoubleByte || last > '.')
        text += '.';
    return text;
}

} // namespace rtl
