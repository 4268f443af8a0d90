/*
 * Pins calc::formatGeneral with the point separator. Values are written with up to 15 significant
 * digits, trailing zeros dropped. Fixed notation is used when the rounded value lies from 0.0001
 * up to below 1e15. Otherwise the form is scientific, with 'E' and no plus sign in the exponent.
 * Infinities and NaN print as words, and negative zero prints as 0.
 */
#include "calc/number_text.h"
#include "format_cases.h"
#include "raw_values.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(GeneralFormat, Zero)
{
    expectTexts<calc::formatGeneral>({
        {"0", 0.0, "0"},
        {"-0", -0.0, "0"},
    });
}

TEST(GeneralFormat, Fixed)
{
    // 123456789012345.6 needs 16 digits, so it rounds to 15 and loses its fraction.
    expectTexts<calc::formatGeneral>({
        {"15", 15, "15"},
        {"100", 100, "100"},
        {"-0.5", -0.5, "-0.5"},
        {"99.5", 99.5, "99.5"},
        {"1/3", 1.0 / 3, "0.333333333333333"},
        {"2/3", 2.0 / 3, "0.666666666666667"},
        {"10/3", 10.0 / 3, "3.33333333333333"},
        {"-10/3", -10.0 / 3, "-3.33333333333333"},
        {"0.1 + 0.2", 0.1 + 0.2, "0.3"},
        {"123456789012345", 123456789012345.0, "123456789012345"},
        {"123456789012345.6", 123456789012345.6, "123456789012346"},
        {"100000000000000 (15 digits, trailing zeros)", 1e14, "100000000000000"},
    });
}

// The 15 digits are rounded from the 18-digit string of calc::significantDigits, not from the
// exact binary value, so a value just below a half can still round up.
TEST(GeneralFormat, FifteenDigitsOfTheEighteenDigitString)
{
    expectTexts<calc::formatGeneral>({
        // Exactly 1.00000000000014499512...: the 18 digits end in 500, which rounds up.
        {"nearest 1.000000000000145", 1.000000000000145, "1.00000000000015"},
        {"nearest 1.000000000000144", 1.000000000000144, "1.00000000000014"},
        {"nearest 0.1", 0.1, "0.1"},
        {"nearest 0.7", 0.7, "0.7"},
    });
}

TEST(GeneralFormat, NotationChosenOnTheRoundedValue)
{
    // 999999999999999.5 rounds at 15 digits to 1000000000000000, so the notation is chosen on
    // 1E15. The largest double below 0.0001 likewise rounds to 0.0001 and stays fixed.
    expectTexts<calc::formatGeneral>({
        {"1e15", 1e15, "1E15"},
        {"999999999999999.5", 999999999999999.5, "1E15"},
        {"999999999999999.4", 999999999999999.4, "999999999999999"},
        {"1000000000000005", 1000000000000005.0, "1.00000000000001E15"},
        {"1.5e15", 1.5e15, "1.5E15"},
        {"-1e15", -1e15, "-1E15"},
        {"0.0001", 0.0001, "0.0001"},
        {"largest double below 0.0001", largestBelowTenThousandth, "0.0001"},
        {"nearest 0.00012", 0.00012, "0.00012"},
        {"nearest 0.000123456789012345678", 0.000123456789012345678, "0.000123456789012346"},
        {"nearest 0.00001", 0.00001, "1E-5"},
        {"nearest 0.00001234", 0.00001234, "1.234E-5"},
        {"nearest -0.00001234", -0.00001234, "-1.234E-5"},
    });
}

TEST(GeneralFormat, ExtremeDoubles)
{
    // Three-digit exponents are written in full, and subnormals still get 15 significant digits.
    expectTexts<calc::formatGeneral>({
        {"nearest 1e300", 1e300, "1E300"},
        {"nearest 1e-300", 1e-300, "1E-300"},
        {"largest double", largestDouble, "1.79769313486232E308"},
        {"smallest subnormal", smallestSubnormal, "4.94065645841247E-324"},
        {"-smallest subnormal", -smallestSubnormal, "-4.94065645841247E-324"},
    });
}

TEST(GeneralFormat, ExtendedValuesLaidOutOnTheirOwn)
{
    // These values fit an extended but not a double, so the exponent can have four digits. 0.3 -
    // 0.1 taken in extended precision rounds to 0.2 at 15 digits.
    expectTexts<calc::formatGeneral>({
        {"1e18", toExtended(1e18L), "1E18"},
        {"-1e19", toExtended(-1e19L), "-1E19"},
        {"0.3 - 0.1 in extended", rtl::Extended(0.3) - rtl::Extended(0.1), "0.2"},
        {"largest extended", largestExtended, "1.18973149535723E4932"},
        {"smallest extended", smallestExtended, "3.64519953188247E-4951"},
    });
}

TEST(GeneralFormat, InfinityAndNotANumber)
{
    // The infinity is made as a double and widened, and negated gives its negative form.
    const rtl::Extended infinity = rtl::Extended(std::numeric_limits<double>::infinity());
    expectTexts<calc::formatGeneral>({
        {"inf", infinity, "INF"},
        {"-inf", negated(infinity), "-INF"},
        {"nan", rtl::Extended(std::numeric_limits<double>::quiet_NaN()), "NAN"},
    });
}

} // namespace
