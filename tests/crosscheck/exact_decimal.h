#pragma once

#include <string>

namespace crosscheck {

// A positive finite value rounded to 18 significant digits, to nearest with ties to even,
// computed exactly: the value is about 0.d1d2...d18 x 10^exponent, and digits holds exactly
// 18 characters, the first not '0'.
struct EighteenDigits {
    std::string digits;
    int exponent = 0;
};

EighteenDigits roundToEighteenDigits(long double magnitude);

// The same rounding moved by `units` in the 18th digit, with the carry into the exponent: the
// rounding that a scaling in extended precision may give instead of the exact one.
EighteenDigits shiftLastDigit(const EighteenDigits &rounded, int units);

// Every digit of a finite value in decimal, with no rounding at all (a binary fraction always
// ends): the value is 0.digits x 10^exponent. Zero gives empty digits.
struct ExactDecimal {
    std::string digits;
    int exponent = 0;
};

ExactDecimal exactDecimal(long double magnitude);

} // namespace crosscheck
