#pragma once

#include "rtl/ansi_string.h"
#include "rtl/extended.h"

#include <cstdint>

namespace calc {

// Conversions between the calculator's numbers and display text. All texts are 8-bit
// code-page text; the decimal point they write and accept is `separator`, which the caller
// takes from the user's settings (rtl/decimal_separator_setting.h). The examples use ".".

// "-" and the decimal digits, no grouping: 7 -> "7", -12 -> "-12".
rtl::AnsiString integerToText(std::int32_t value);

// Reads a whole text as a number: spaces, one sign, digits with at most one separator, an
// optional exponent, spaces. "." reads as 0, "-0" as a negative zero, "1e" as 1; the exponent
// takes digits only while it is below 500, so "1E-500" is 0 and "1E-5000" is no number. The
// value is the double nearest the exact value of all the digits. Raises rtl::EConvertError,
// with the whole text in its message, when the text is not a number or its value lies beyond
// the extended range (about 1.18973E4932), and rtl::EOverflow when it lies beyond the largest
// double.
double textToNumber(const rtl::AnsiString &text, char separator);

// The general number format with 15 significant digits: 15 -> "15", 1e15 -> "1E15",
// 1e-5 -> "1E-5", 1/3 -> "0.333333333333333". The digits are the exact value's rounded to 18
// (ties to even), then cut to 15 with a half rounding up; fixed notation while that lies from
// 0.0001 to below 1E15. "INF", "-INF", "NAN". Takes a double widened to extended, or an
// extended value laid out on its own.
rtl::AnsiString formatGeneral(rtl::Extended value, char separator);

// The pattern format "0.#######": at most seven decimals, no trailing zeros, at most 18
// significant digits, and the general format from 1E18 on: 99.5 -> "99.5", 4e-8 -> "0",
// 6e-8 -> "0.0000001", never "-0". The decimals are rounded half up on the exact value's 18
// digits (ties to even), as in the general format.
rtl::AnsiString formatPattern(rtl::Extended value, char separator);

} // namespace calc
