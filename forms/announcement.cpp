// What screen readers are told of the edit boxes, the same for every toolkit.
#include "toolkit/announcement.h"
#include "spoken_text.h"

#include "TEdit.h"
#include "rtl/ansi_string.h"
#include "toolkit/application_toolkit.h"

namespace forms {
namespace {

// A final separator's name, for those that end a number's text in some locale.
const char *separatorName(char last)
{
    switch (last) {
    case '.':
        return "point";
    case ',':
        return "comma";
    default:
        return nullptr;
    }
}

} // namespace

std::string spokenText(std::string_view shown)
{
    const char *name = shown.empty() ? nullptr : separatorName(shown.back());
    if (!name)
        return std::string(shown);
    std::string spoken(shown.substr(0, shown.size() - 1));
    if (!spoken.empty())
        spoken += ' ';
    return spoken + name;
}

void announceShownText(TEdit &edit)
{
    toolkit().announce(edit, spokenText(rtl::toUtf8(edit.Text())));
}

void pasteTaken(TEdit &edit)
{
    announceShownText(edit);
}

} // namespace forms
