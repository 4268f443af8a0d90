#pragma once

#include "significant_digits.h"

namespace calc {

// A value as both number formats lay it out: the magnitude is 0.d1...dk x 10^exponent with
// neither d1 nor dk '0'. count 0 is zero, with exponent 0 and no sign.
struct DecimalForm {
    bool negative;
    int exponent;
    int count;
    char digits[18];
};

// Cuts the 18 digits to `keep` and rounds half up on that string, so a tail that the 18-digit
// rounding has already carried to a 5 counts as a half; a carry out of d1 leaves "1" and raises
// the exponent. keep 0 leaves "1" when d1 is 5 or more and nothing otherwise; a negative keep
// leaves nothing. Trailing zeros go.
//   "123450000000000000", 3, keep 4 -> "1235", 3;  "999999999999999999", 2, keep 3 -> "1", 3.
DecimalForm shortenDigits(const SignificantDigits &significant, int keep, bool negative);

// Writes a non-zero form's magnitude in fixed notation at `out` and returns the end: the digits
// before the point, padded with "0"s up to the exponent ("0" when there are none), then the
// separator and the digits after it, when there are any. 0.12345 x 10^3 -> "123.45",
// 0.12 x 10^-2 -> "0.0012", 0.5 x 10^2 -> "50".
char *writeFixedNotation(const DecimalForm &form, char separator, char *out);

} // namespace calc
