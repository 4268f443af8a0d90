// The references are only as good as their agreement with the worked examples; these pin them
// down before they judge the program.
#include "exact_decimal.h"
#include "reference_formats.h"
#include "reference_reader.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace crosscheck {

namespace {

// Gives the double nearest a decimal text, so a case can name a value by its digits.
double nearest(const char *text)
{
    return std::strtod(text, nullptr);
}

// The same for long double, through strtold.
long double nearestExtended(const char *text)
{
    return std::strtold(text, nullptr);
}

} // namespace

TEST(ExactDecimal, RoundsToEighteenDigitsTiesToEven)
{
    // The double 1/3 is 0.3333333333333333148..., and its 18th digit rounds up to 5. Exponent 0
    // means the value is 0.digits x 10^0.
    const EighteenDigits third = roundToEighteenDigits(1.0 / 3);
    EXPECT_EQ(third.digits, "333333333333333315");
    EXPECT_EQ(third.exponent, 0);
    // The double nearest 1.000000000000145 is 1.00000000000014499512...
    const EighteenDigits carried = roundToEighteenDigits(nearest("1.000000000000145"));
    EXPECT_EQ(carried.digits, "100000000000014500");
    EXPECT_EQ(carried.exponent, 1);
    // 2^-1 x (1 + 2^-63): exactly 0.500000000000000000054..., short of a tie.
    EXPECT_EQ(roundToEighteenDigits(0.5L + 0x1p-64L).digits, "500000000000000000");
    // A carry into the next power of ten raises the exponent.
    const EighteenDigits up = roundToEighteenDigits(999999999999999999.5L);
    EXPECT_EQ(up.digits, "100000000000000000");
    EXPECT_EQ(up.exponent, 19);
    // Integers of 19 digits ending in 5 are exact ties at the 18th digit.
    EXPECT_EQ(roundToEighteenDigits(1000000000000000025.0L).digits, "100000000000000002");
    EXPECT_EQ(roundToEighteenDigits(1000000000000000035.0L).digits, "100000000000000004");
    // 4.94... x 10^-324 is written 0.494... x 10^-323.
    const EighteenDigits smallest = roundToEighteenDigits(DBL_TRUE_MIN);
    EXPECT_EQ(smallest.digits, "494065645841246544");
    EXPECT_EQ(smallest.exponent, -323);
}

TEST(ExactDecimal, ShiftsTheLastDigitAcrossPowersOfTen)
{
    const EighteenDigits top{"999999999999999999", 3};
    // Adding one to all nines carries into a new leading digit and raises the exponent.
    EXPECT_EQ(shiftLastDigit(top, 1).digits, "100000000000000000");
    EXPECT_EQ(shiftLastDigit(top, 1).exponent, 4);
    const EighteenDigits bottom{"100000000000000000", 3};
    // Taking one from 1 followed by zeros borrows down to all nines and lowers the exponent.
    EXPECT_EQ(shiftLastDigit(bottom, -1).digits, "999999999999999999");
    EXPECT_EQ(shiftLastDigit(bottom, -1).exponent, 2);
}

TEST(ExactDecimal, WritesEveryDigit)
{
    const ExactDecimal tenth = exactDecimal(0.1);
    // The exact value of the double 0.1 has 55 digits.
    EXPECT_EQ(tenth.digits, "1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(tenth.exponent, 0);
    EXPECT_EQ(exactDecimal(1234.5L).digits, "12345");
    EXPECT_EQ(exactDecimal(1234.5L).exponent, 4);
    // Zero has no digits at all.
    EXPECT_EQ(exactDecimal(0.0L).digits, "");
}

struct GeneralCase {
    double value;
    const char *text;
};

TEST(ReferenceGeneral, WorkedExamples)
{
    // The cases show up to 15 significant digits, plain text from 0.0001 up to 15 integer digits,
    // and E notation outside that range. A negative zero prints as 0.
    const GeneralCase cases[] = {
        {15, "15"},
        {0, "0"},
        {-0.0, "0"},
        {-0.5, "-0.5"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {10.0 / 3, "3.33333333333333"},
        {0.1 + 0.2, "0.3"},
        {123456789012345, "123456789012345"},
        {1e15, "1E15"},
        {1000000000000005, "1.00000000000001E15"},
        {999999999999999.5, "1E15"},
        {nearest("1.000000000000145"), "1.00000000000015"},
        {0.0001, "0.0001"},
        {std::nextafter(0.0001, 0.0), "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-5"},
        {0.00001234, "1.234E-5"},
        {1e300, "1E300"},
        {DBL_MAX, "1.79769313486232E308"},
        {DBL_TRUE_MIN, "4.94065645841247E-324"},
        {1.5e15, "1.5E15"},
        {HUGE_VAL, "INF"},
        {-HUGE_VAL, "-INF"},
        {NAN, "NAN"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(referenceGeneral(c.value, '.'), c.text) << c.text;
    // The separator replaces the point, inside E notation too.
    EXPECT_EQ(referenceGeneral(0.5, ','), "0,5");
    EXPECT_EQ(referenceGeneral(1.5e15, ','), "1,5E15");
}

struct PatternCase {
    long double value;
    const char *text;
};

TEST(ReferencePattern, WorkedExamples)
{
    // The cases show rounding to 7 decimals with exact ties going away from zero: 0.00390625 gives
    // 0.0039063. Values that round to zero print 0 without a sign, up to 18 significant digits are
    // kept, and E notation starts at 1E18.
    const PatternCase cases[] = {
        {3, "3"},
        {-3, "-3"},
        {99.5, "99.5"},
        {static_cast<long double>(0.3) - 0.1, "0.2"},
        {1 - static_cast<long double>(0.12121212), "0.8787879"},
        {0.00390625, "0.0039063"},
        {0.01953125, "0.0195313"},
        {1e-7, "0.0000001"},
        {6e-8, "0.0000001"},
        {-6e-8, "-0.0000001"},
        {4e-8, "0"},
        {-4e-8, "0"},
        {1e-9, "0"},
        {0.99999999, "1"},
        {123456789012.345672607421875L, "123456789012.345673"},
        {1e17L, "100000000000000000"},
        {1e18L, "1E18"},
        {-1e19L, "-1E19"},
        {0, "0"},
        {-0.0L, "0"},
        {nearestExtended("999999999999999999.4"), "999999999999999999"},
        {static_cast<long double>(DBL_MAX) * 2, "3.59538626972463E308"},
        {HUGE_VALL, "INF"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(referencePattern(c.value, '.'), c.text) << c.text;
    // A comma separator with a negative value.
    EXPECT_EQ(referencePattern(-2.25, ','), "-2,25");
}

struct ReadCase {
    const char *text;
    ReadOutcome outcome;
    double value;
};

TEST(ReferenceReader, WorkedExamples)
{
    // The cases show spaces allowed around the number but not tabs, an empty exponent read as 0,
    // and values too small giving 0 down to 1E-4999. Values above the double range give overflow
    // up to about 1.1E4932, and anything beyond either range is not a number.
    constexpr auto number = ReadOutcome::number;
    constexpr auto notANumber = ReadOutcome::notANumber;
    constexpr auto overflow = ReadOutcome::overflow;
    const ReadCase cases[] = {
        {"12", number, 12},
        {" 12 ", number, 12},
        {"+12", number, 12},
        {"12.", number, 12},
        {"-1.5", number, -1.5},
        {".5", number, 0.5},
        {".", number, 0},
        {"1e3", number, 1000},
        {"1E+3", number, 1000},
        {"1000", number, 1000},
        {"2.5E-3", number, 0.0025},
        {"1e", number, 1},
        {"1E+", number, 1},
        {"1E15", number, 1e15},
        {"1E-500", number, 0},
        {"1E-4999", number, 0},
        {"1e-320", number, 1e-320},
        {"0.1", number, 0.1},
        {"2.4703282292062328E-324", number, DBL_TRUE_MIN},
        {"1.79769313486232E308", overflow, 0},
        {"1.7976931348623157E308", number, DBL_MAX},
        {"1E400", overflow, 0},
        {"1.1E4932", overflow, 0},
        {"1.2E4932", notANumber, 0},
        {"1E4999", notANumber, 0},
        {"1E-5000", notANumber, 0},
        {"", notANumber, 0},
        {" ", notANumber, 0},
        {"+", notANumber, 0},
        {"-", notANumber, 0},
        {"1,000", notANumber, 0},
        {"1 000", notANumber, 0},
        {"- 5", notANumber, 0},
        {"1.2.3", notANumber, 0},
        {"E5", notANumber, 0},
        {"0x10", notANumber, 0},
        {"\xef\xbc\x91\xef\xbc\x92", notANumber, 0},
        {"\t1", notANumber, 0},
        {"1 E5", notANumber, 0},
    };
    for (const auto &c : cases) {
        const ReadResult result = referenceRead(c.text, '.');
        EXPECT_EQ(result.outcome, c.outcome) << c.text;
        // The value is compared only for numbers; it means nothing for the other outcomes.
        if (c.outcome == number) {
            EXPECT_EQ(result.value, c.value) << c.text;
        }
    }
    // A leading minus keeps its sign even on a zero, including the lone point.
    EXPECT_TRUE(std::signbit(referenceRead("-0", '.').value));
    EXPECT_TRUE(std::signbit(referenceRead("-.", '.').value));
    // With a comma separator, the comma is the decimal point and a point is rejected.
    EXPECT_EQ(referenceRead("0,5", ',').value, 0.5);
    EXPECT_EQ(referenceRead("1.5", ',').outcome, notANumber);
}

// Exact ties, written out in full: halfway between 0 and the smallest subnormal, and between the
// largest double and 2^1024. Ties go to the even neighbour: 0, and 2^1024, which is out of range.
TEST(ReferenceReader, TiesGoToEven)
{
    // 2^-1075 is exactly half of DBL_TRUE_MIN. Appending a digit lifts the exact tie just above
    // halfway, so it rounds up to DBL_TRUE_MIN.
    const ExactDecimal nearZero = exactDecimal(std::ldexp(1.0L, -1075));
    EXPECT_EQ(nearestDouble(false, nearZero.digits, nearZero.exponent).value, 0);
    EXPECT_EQ(nearestDouble(false, nearZero.digits + "1", nearZero.exponent).value, DBL_TRUE_MIN);
    // DBL_MAX plus 2^970, half of its last place, is the tie with 2^1024. The even neighbour is
    // 2^1024, which is out of range.
    const ExactDecimal top =
        exactDecimal(static_cast<long double>(DBL_MAX) + std::ldexp(1.0L, 970));
    EXPECT_EQ(nearestDouble(false, top.digits, top.exponent).outcome, ReadOutcome::overflow);
    std::string below = top.digits;
    // Lowering the last digit puts the value just below the tie, so it rounds down to DBL_MAX. The
    // sign flag makes it -DBL_MAX.
    below.back() = static_cast<char>(below.back() - 1);
    const ReadResult largest = nearestDouble(true, below, top.exponent);
    EXPECT_EQ(largest.outcome, ReadOutcome::number);
    EXPECT_EQ(largest.value, -DBL_MAX);
    // The full expansion of a double reads back as that same double.
    const ExactDecimal third = exactDecimal(static_cast<long double>(1.0 / 3));
    EXPECT_EQ(nearestDouble(false, third.digits, third.exponent).value, 1.0 / 3);
}

} // namespace crosscheck
