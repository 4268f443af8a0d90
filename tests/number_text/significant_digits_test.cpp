/*
 * Tests calc::significantDigits, which gives a positive extended value as exactly 18 decimal
 * digits d1…d18 and an exponent such that the value is 0.d1…d18 × 10^exponent. Rounding is to
 * nearest, with ties to even. A table covers ties, a carry and the ends of both ranges. A second
 * test compares many values near powers of ten, and values with random significands, against the C
 * library's printf.
 */
#include "calc/significant_digits.h"
#include "raw_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Digits and exponent in one string, so a mismatch shows both.
std::string text(const calc::SignificantDigits &significant)
{
    return std::string(significant.digits, 18) + " " + std::to_string(significant.exponent);
}

// Hexadecimal, so the exact bits of a failing magnitude can be rebuilt.
std::string hexadecimal(rtl::Extended magnitude)
{
    char printed[48];
    std::snprintf(printed, sizeof printed, "%La", toLongDouble(magnitude));
    return printed;
}

// The C library's printf rounds exactly (to nearest, ties to even): an independent reference.
std::string reference(rtl::Extended magnitude)
{
    char printed[48];
    // %.17Le prints one digit, the point and 17 more, 18 in all, as d.ddd × 10^e. The point is cut
    // out and the exponent raised by one to match the 0.ddd form. Example: 123.45 prints
    // 1.23450000000000000e+02 and becomes "123450000000000000 3".
    std::snprintf(printed, sizeof printed, "%.17Le", toLongDouble(magnitude));
    const std::string all(printed);
    const std::size_t e = all.find('e');
    return all.substr(0, 1) + all.substr(2, e - 2) + " " +
           std::to_string(std::stoi(all.substr(e + 1)) + 1);
}

struct Case {
    const char *name;
    rtl::Extended magnitude;
    const char *digits;
    int exponent;
};

TEST(SignificantDigits, Table)
{
    const Case cases[] = {
        {"123.45", toExtended(123.45L), "123450000000000000", 3},
        {"0.0012", toExtended(0.0012L), "120000000000000000", -2},
        {"1", 1, "100000000000000000", 1},
        {"nearest 1.000000000000145", 1.000000000000145, "100000000000014500", 1},
        {"nearest 0.1 (double)", 0.1, "100000000000000006", 0},
        {"12345678901234567.25: a tie, down to even", toExtended(12345678901234567.25L),
         "123456789012345672", 17},
        {"12345678901234567.75: a tie, up to even", toExtended(12345678901234567.75L),
         "123456789012345678", 17},
        {"1000000000000000005: a tie, down to even", toExtended(1000000000000000005.0L),
         "100000000000000000", 19},
        {"1000000000000000015: a tie, up to even", toExtended(1000000000000000015.0L),
         "100000000000000002", 19},
        {"999999999999999999.5 carries to 1e18", toExtended(999999999999999999.5L),
         "100000000000000000", 19},
        {"largest double", largestDouble, "179769313486231571", 309},
        {"smallest subnormal", smallestSubnormal, "494065645841246544", -323},
        {"largest extended", largestExtended, "118973149535723177", 4933},
        {"smallest extended", smallestExtended, "364519953188247460", -4950},
    };
    for (const Case &c : cases)
        EXPECT_EQ(text(calc::significantDigits(c.magnitude)),
                  std::string(c.digits) + " " + std::to_string(c.exponent))
            << c.name;
}

// Around each power of ten, where the exponent is found and where rounding carries, and over
// random significands at every binary exponent from far below 1e-10 to far above 1e18.
TEST(SignificantDigits, AgreeWithThePrintfOfTheCLibrary)
{
    std::vector<rtl::Extended> magnitudes;
    // For each power from 1e-40 to 1e40 this takes the power and its 39 nearest long doubles on
    // each side, where the leading digit and the exponent change.
    for (int power = -40; power <= 40; ++power) {
        const long double ten = std::pow(10.0L, power);
        long double below = ten, above = ten;
        for (int step = 0; step < 40; ++step) {
            magnitudes.push_back(toExtended(below));
            magnitudes.push_back(toExtended(above));
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, 1e300L);
        }
    }
    // A fixed seed gives the same random cases on every run, so a failure can be repeated.
    std::mt19937_64 random(20240601);
    for (int exponent = -200; exponent <= 10; ++exponent)
        for (int i = 0; i < 200; ++i) {
            // With the top bit set the significand lies in [2^63, 2^64), so the magnitude is fixed
            // by the exponent alone.
            const std::uint64_t significand = random() | (std::uint64_t(1) << 63);
            magnitudes.push_back(extendedFromParts(significand, exponent));
            // Rounding to a double adds values with 53-bit significands at the same magnitude.
            magnitudes.push_back(extendedFromParts(significand, exponent).nearestDouble());
        }
    // ASSERT stops at the first disagreement instead of reporting thousands.
    for (rtl::Extended magnitude : magnitudes)
        ASSERT_EQ(text(calc::significantDigits(magnitude)), reference(magnitude))
            << hexadecimal(magnitude);
}

} // namespace
