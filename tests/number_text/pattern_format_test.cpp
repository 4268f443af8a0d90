/*
 * Pins calc::formatPattern with the point separator. Values below 1e18 in magnitude are written
 * fixed with at most seven decimals, rounded half up, with trailing zeros and a bare point
 * dropped. Values from 1e18 up take the general format. Rounding starts from the 18-digit string
 * of significantDigits, so no fixed result shows more than 18 significant digits. A value that
 * rounds to zero loses its minus sign.
 */
#include "calc/number_text.h"
#include "format_cases.h"
#include "raw_values.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The difference of the two doubles as they are stored, not of the decimals they were typed as.
rtl::Extended difference(double a, double b)
{
    return rtl::Extended(a) - rtl::Extended(b);
}

TEST(PatternFormat, Zero)
{
    expectTexts<calc::formatPattern>({
        {"0", 0.0, "0"},
        {"-0", -0.0, "0"},
    });
}

TEST(PatternFormat, Integers)
{
    // In 1234567.00000004 the eighth decimal rounds away, and the point goes with the zeros.
    expectTexts<calc::formatPattern>({
        {"3", 3, "3"},
        {"-3", -3, "-3"},
        {"120", 120, "120"},
        {"1e17", toExtended(1e17L), "100000000000000000"},
        {"999999999999999999", toExtended(999999999999999999.0L), "999999999999999999"},
        {"1234567.00000004", toExtended(1234567.00000004L), "1234567"},
    });
}

TEST(PatternFormat, SevenDecimalsNoTrailingZeros)
{
    // 0.00390625 has exactly eight decimals ending in 5, a true half, and goes up to 0.0039063.
    // 9.99999995 rounds up at the seventh decimal and carries through every nine into 10.
    expectTexts<calc::formatPattern>({
        {"99.5", 99.5, "99.5"},
        {"nearest 0.3 - nearest 0.1", difference(0.3, 0.1), "0.2"},
        {"1 - nearest 0.12121212", difference(1, 0.12121212), "0.8787879"},
        {"-(1 - nearest 0.12121212)", difference(0.12121212, 1), "-0.8787879"},
        {"0.00390625 (a half rounds up)", 0.00390625, "0.0039063"},
        {"0.01953125", 0.01953125, "0.0195313"},
        {"nearest 0.99999999", 0.99999999, "1"},
        {"nearest 9.99999995 carries into the integer", toExtended(9.99999995L), "10"},
    });
}

TEST(PatternFormat, RoundingAtTheSeventhDecimal)
{
    // The seventh decimal is the last kept: 6e-8 rounds up to 0.0000001, while 4e-8 rounds to 0.
    // The nearest double to 0.00000015 lies below the half, so it goes down.
    expectTexts<calc::formatPattern>({
        {"nearest 1e-7", 1e-7, "0.0000001"},
        {"nearest 6e-8", 6e-8, "0.0000001"},
        {"nearest -6e-8", -6e-8, "-0.0000001"},
        {"nearest 4e-8", 4e-8, "0"},
        {"nearest -4e-8 (no minus sign)", -4e-8, "0"},
        {"nearest 1e-9", 1e-9, "0"},
        {"smallest subnormal", smallestSubnormal, "0"},
        {"smallest extended", smallestExtended, "0"},
        {"nearest 0.00000015 (just below it)", 0.00000015, "0.0000001"},
    });
}

TEST(PatternFormat, SeventhDecimalDecidedOnTheEighteenDigitString)
{
    expectTexts<calc::formatPattern>({
        // 4.99999999999999999992e-8: 18 digits make it 5e-8, which then rounds up.
        {"extended nearest 5e-8", extendedFromParts(0xD6BF'94D5'E57A'42BC, -88), "0.0000001"},
        // Either side of 0.1234567499999999995, where the 18 digits turn into 0.12345675.
        {"0.12345674999999999950026", extendedFromParts(0xFCD6'E47D'C37A'3D6A, -67), "0.1234568"},
        {"0.12345674999999999949348", extendedFromParts(0xFCD6'E47D'C37A'3D69, -67), "0.1234567"},
    });
}

TEST(PatternFormat, EighteenSignificantDigits)
{
    // The 18 digits limit the fixed form: 123456789012.345672607421875 has 12 integer digits, so
    // it keeps only six decimals. 1e11 - 2^-27 is all nines within 18 digits, and the next digit
    // carries it up to 100000000000.
    expectTexts<calc::formatPattern>({
        {"123456789012.345672607421875", toExtended(123456789012.345672607421875L),
         "123456789012.345673"},
        {"12345678901234567.25 (a tie goes to even)", toExtended(12345678901234567.25L),
         "12345678901234567.2"},
        {"12345678901234567.75 (a tie goes to even)", toExtended(12345678901234567.75L),
         "12345678901234567.8"},
        {"-12345678901234567.75", toExtended(-12345678901234567.75L), "-12345678901234567.8"},
        {"1e11 - 2^-27 (99999999999.99999999255)", toExtended(1e11L) - extendedFromParts(1, -27),
         "100000000000"},
        {"999999999999999999.25", toExtended(999999999999999999.25L), "999999999999999999"},
    });
}

TEST(PatternFormat, GeneralFormatFromTenToTheEighteen)
{
    // 999999999999999999.5 rounds at 18 digits to 1e18, so it leaves the fixed form for the
    // general one.
    expectTexts<calc::formatPattern>({
        {"1e18", toExtended(1e18L), "1E18"},
        {"-1e19", toExtended(-1e19L), "-1E19"},
        {"999999999999999999.5 rounds to 1e18", toExtended(999999999999999999.5L), "1E18"},
        {"1234567890123456789", toExtended(1234567890123456789.0L), "1.23456789012346E18"},
        {"largest double", largestDouble, "1.79769313486232E308"},
        {"largest extended", largestExtended, "1.18973149535723E4932"},
        {"-largest extended", negated(largestExtended), "-1.18973149535723E4932"},
    });
}

TEST(PatternFormat, InfinityAndNotANumber)
{
    // Built the same way as in the general format's test, and expected to give the same words.
    const rtl::Extended infinity = rtl::Extended(std::numeric_limits<double>::infinity());
    expectTexts<calc::formatPattern>({
        {"inf", infinity, "INF"},
        {"-inf", negated(infinity), "-INF"},
        {"nan", rtl::Extended(std::numeric_limits<double>::quiet_NaN()), "NAN"},
    });
}

} // namespace
