// The user's decimal point on Windows: the decimal symbol of the regional settings.

#include "decimal_separator_setting.h"

#include <windows.h>

namespace rtl {

char decimalSeparatorFromSettings()
{
    wchar_t symbol[LOCALE_NAME_MAX_LENGTH];
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol,
                        LOCALE_NAME_MAX_LENGTH) <= 0)
        return '.';
    // In the code page, so that one rule decides for every system; a symbol the code page
    // cannot hold is no separator of it.
    char bytes[4 * LOCALE_NAME_MAX_LENGTH + 1];
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, symbol, -1, bytes,
                                            sizeof bytes, "?", &usedDefault);
    return written > 0 && !usedDefault ? decimalSeparatorFromSetting(bytes) : '.';
}

} // namespace rtl
