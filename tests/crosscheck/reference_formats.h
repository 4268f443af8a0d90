#pragma once

#include "exact_decimal.h"

#include <string>

namespace crosscheck {

// The digits a format keeps of a value, with no trailing '0': 0.digits x 10^exponent. A value
// that keeps no digit counts as zero.
struct DecimalForm {
    std::string digits;
    int exponent = 0;
    bool isZero() const { return digits.empty(); }
};

// The first n digits of the 18-digit rounding, rounded half up on that string.
DecimalForm keepDigits(const EighteenDigits &rounded, int n);

// The general format with 15 significant digits and the pattern format "0.#######", written
// here from their layout rules alone, on the exact 18-digit rounding of the value.
std::string referenceGeneral(long double value, char separator);
std::string referencePattern(long double value, char separator);

// The same layouts on a given 18-digit rounding of a non-zero finite value.
std::string generalFromDigits(bool negative, const EighteenDigits &rounded, char separator);
std::string patternFromDigits(bool negative, const EighteenDigits &rounded, char separator);

// For a mismatch report: says when `got` is what `layout` makes of an 18-digit rounding one
// unit off, as a scaling in extended precision would give instead of an exact conversion.
using Layout = std::string (*)(bool negative, const EighteenDigits &rounded, char separator);
std::string lastDigitNote(long double value, const std::string &got, char separator, Layout layout);

} // namespace crosscheck
