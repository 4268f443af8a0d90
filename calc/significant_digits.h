#pragma once

#include "rtl/extended.h"

namespace calc {

// The magnitude of a finite non-zero value to 18 significant digits, rounded to nearest with
// ties to even: the magnitude is about 0.d1d2...d18 x 10^exponent, and d1 is not '0'. A rounding
// that carries up to the next power of ten gives "100000000000000000" and an exponent one higher.
//   123.45 -> "123450000000000000", 3;  0.0012 -> "120000000000000000", -2.
// The digits are those of the exact value, for every extended magnitude.
using SignificantDigits = rtl::DecimalDigits;

SignificantDigits significantDigits(rtl::Extended value);

} // namespace calc
