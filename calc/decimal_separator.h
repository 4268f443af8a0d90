#pragma once

namespace calc {

// The one decimal separator the number formats write and the reader accepts. "." until set.
char decimalSeparator();
void setDecimalSeparator(char separator);

// The decimal point of the user's numeric settings (LC_ALL, then LC_NUMERIC, then LANG), read
// through the C library's locale data without touching the process locale. "." when the
// settings cannot be read or their decimal point is longer than one byte.
char separatorFromEnvironment();

// The separator a decimal-point setting stands for: the setting itself when it is one visible
// ASCII byte, "." otherwise (missing, empty, longer, or a byte that means another character in
// code-page text).
char separatorFromSetting(const char *point);

// Takes the separator from the user's settings again; at start and when they change.
void loadDecimalSeparator();

} // namespace calc
