// The user's decimal point on Windows: the decimal symbol of the regional settings.

#include "decimal_separator_setting.h"

#include "ansi_string.h"

#include <windows.h>

#include <cwchar>
#include <string>

namespace rtl {

char decimalSeparatorFromSettings()
{
    wchar_t symbol[LOCALE_NAME_MAX_LENGTH];
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol,
                        LOCALE_NAME_MAX_LENGTH) <= 0)
        return '.';
    // In the code page, so that one rule decides for every system; a symbol the code page
    // cannot hold is no separator of it.
    const std::u16string wide(symbol, symbol + wcslen(symbol));
    const AnsiString bytes = toAnsi(wide);
    return toUtf16(bytes) == wide ? decimalSeparatorFromSetting(bytes.c_str()) : '.';
}

} // namespace rtl
