// The user's decimal point on POSIX systems: the C library's locale data.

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
