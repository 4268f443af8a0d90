#include "application_title.h"

namespace rtl {
namespace {

// The first `limit` bytes of `text`, less a double-byte character that the limit cuts in half:
// its lead byte alone would read as no character at all.
std::string_view firstBytes(std::string_view text, size_t limit)
{
    if (text.size() <= limit)
        return text;
    size_t kept = 0;
    while (kept < limit) {
        const size_t length = characterLength(text.substr(kept));
        if (kept + length > limit)
            break;
        kept += length;
    }
    return text.substr(0, kept);
}

} // namespace

AnsiString applicationTitle(std::string_view path, char separator)
{
    path = firstBytes(path, 255);
    size_t nameStart = 0;
    for (size_t at = 0, length = 0; at < path.size(); at += length) {
        length = characterLength(path.substr(at));
        if (length == 1 && path[at] == separator)
            nameStart = at + 1;
    }
    std::string_view name = path.substr(nameStart);
    for (size_t at = 0, length = 0; at < name.size(); at += length) {
        length = characterLength(name.substr(at));
        if (length == 1 && name[at] == '.') {
            name = name.substr(0, at);
            break;
        }
    }
    if (name.empty())
        return {};
    const size_t first = characterLength(name);
    return AnsiString(name.substr(0, first)) + ansiLowerCase(name.substr(first));
}

} // namespace rtl
