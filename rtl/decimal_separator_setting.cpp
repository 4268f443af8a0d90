#include "decimal_separator_setting.h"

#include <cstdlib>
#include <initializer_list>
#include <langinfo.h>
#include <locale.h>

namespace rtl {
namespace {

const char *numericLocaleName()
{
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *name = std::getenv(variable);
        if (name != nullptr && *name != '\0')
            return name;
    }
    return "C";
}

} // namespace

char decimalSeparatorFromSetting(const char *point)
{
    // The display holds code-page text: only a single visible ASCII byte means the same there.
    if (point != nullptr && point[0] > 0x20 && point[0] < 0x7F && point[1] == '\0')
        return point[0];
    return '.';
}

char decimalSeparatorFromSettings()
{
    // A locale object of its own, so the process locale (and with it printf and the window
    // toolkit) stays as it is.
    locale_t locale = newlocale(LC_NUMERIC_MASK, numericLocaleName(), locale_t(0));
    if (locale == locale_t(0))
        return '.';
    const char found = decimalSeparatorFromSetting(nl_langinfo_l(RADIXCHAR, locale));
    freelocale(locale);
    return found;
}

} // namespace rtl
