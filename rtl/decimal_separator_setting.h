#pragma once

namespace rtl {

// The decimal point of the user's numeric settings: on POSIX systems LC_ALL, then LC_NUMERIC,
// then LANG, read through the C library's locale data without touching the process locale; on
// Windows the decimal symbol of the user's regional settings. "." when the
// settings cannot be read or their decimal point is not one visible ASCII byte. Only the
// program's edges (the main window, the replay driver) read it; the number formats and the
// reader take the separator as an argument.
char decimalSeparatorFromSettings();

// The separator a decimal-point setting stands for: the setting itself when it is one visible
// ASCII byte, "." otherwise (missing, empty, longer, or a byte that means another character in
// code-page text).
char decimalSeparatorFromSetting(const char *point);

} // namespace rtl
