#include "application_title.h"

namespace rtl {

AnsiString applicationTitle(std::string_view path, char separator)
{
    path = path.substr(0, 255);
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
