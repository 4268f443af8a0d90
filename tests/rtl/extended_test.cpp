/*
 * Checks the calculator's extended type against worked values. Storing to a double rounds to
 * nearest and throws EOverflow from the largest double's rounding boundary on, while underflow
 * goes quietly to a subnormal or zero. Arithmetic rounds once to a 64-bit significand, invalid
 * operations give the negative indefinite NaN, and comparisons go by value. Most cases compare
 * partsText strings of decompose(), so two results match only when kind, sign, significand and
 * exponent all match, which tells -0 from +0 and one NaN payload from another.
 */
#include "long_double_extended.h"
#include "rtl/exceptions.h"
#include "rtl/extended.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {
constexpr double maxDouble = std::numeric_limits<double>::max();
// Half a unit in the last place above the largest double, (2^54 - 1) x 2^970: the rounding
// boundary to infinity; and the extended value just below it.
const rtl::Extended overflowBoundary = rtl::Extended::fromParts(false, (1ULL << 54) - 1, 970);
// The boundary's significand shifted to fill 64 bits, 2^64 - 2^10, less one unit: (2^64 - 1025) x
// 2^960 lies 2^960 below the boundary, the smallest step the extended type takes there.
const rtl::Extended belowOverflowBoundary =
    rtl::Extended::fromParts(false, (((1ULL << 54) - 1) << 10) - 1, 960);
// The same magnitude with the sign set, to show overflow is checked on both sides.
const rtl::Extended negativeOverflowBoundary =
    rtl::Extended::fromParts(true, (1ULL << 54) - 1, 970);
} // namespace

TEST(Extended, StoresRoundedToNearest)
{
    // 0.1L holds more bits than a double, yet rounding it to 53 bits still gives the double
    // literal 0.1.
    EXPECT_EQ(rtl::storeDouble(toExtended(0.1L)), 0.1);
    EXPECT_EQ(rtl::storeSum(0.1, 0.2), 0.30000000000000004);
    // Rounded twice, as the x87 unit does: the exact sum 1 + 2^-53 + 2^-64 lies above the
    // half-way point between 1 and 1 + 2^-52, but its extended rounding 1 + 2^-53 is a tie,
    // and the store takes it to the even 1.
    EXPECT_EQ(rtl::storeSum(1.0, 0x1p-53 + 0x1p-64), 1.0);
    // The double nearest 1/3 is 6004799503160661 x 2^-54, so the exact product with 3 is 1 -
    // 2^-54, which extended precision holds exactly; that is a tie between 1 - 2^-53 and 1, and
    // the store picks the even 1.
    EXPECT_EQ(rtl::storeProduct(3.0, 1.0 / 3.0), 1.0);
}

TEST(Extended, OverflowAtTheLargestDouble)
{
    EXPECT_EQ(rtl::storeDouble(maxDouble), maxDouble);
    EXPECT_EQ(rtl::storeDouble(-maxDouble), -maxDouble);
    // Just below the boundary rounds down to the largest double; at it, ties go to even: out.
    EXPECT_EQ(rtl::storeDouble(belowOverflowBoundary), maxDouble);
    EXPECT_THROW(rtl::storeDouble(overflowBoundary), rtl::EOverflow);
    EXPECT_THROW(rtl::storeDouble(negativeOverflowBoundary), rtl::EOverflow);
    EXPECT_THROW(rtl::storeSum(maxDouble, maxDouble), rtl::EOverflow);
    // The exact product, -1e400, overflows on the negative side.
    EXPECT_THROW(rtl::storeProduct(1e200, -1e200), rtl::EOverflow);
    // 1e310 lies above the largest double, about 1.8e308.
    EXPECT_THROW(rtl::storeQuotient(1e10, 1e-300), rtl::EOverflow);
}

TEST(Extended, UnderflowIsSilent)
{
    // 1e-600 is below half the smallest subnormal double, so the store gives 0 with no exception.
    EXPECT_EQ(rtl::storeQuotient(1e-300, 1e300), 0.0);
    const double subnormal = rtl::storeProduct(1e-300, 1e-20);
    EXPECT_GT(subnormal, 0.0);
    EXPECT_LT(subnormal, std::numeric_limits<double>::min());
    // 1e-4000 is an ordinary extended value but far below any double, so the store gives 0 here
    // too.
    EXPECT_EQ(rtl::storeDouble(toExtended(1e-4000L)), 0.0);
}

#if !DENTAKU_SOFTWARE_EXTENDED
TEST(Extended, ControlWordKeepsExtendedPrecision)
{
    rtl::resetFloatingPointUnit();
    // volatile keeps the sum from being folded at compile time, so it is worked out under the
    // control word that the reset has just loaded; 2^-63 is one unit in the last place of a 64-bit
    // significand at 1.
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    EXPECT_NE(one + tiny, one); // a 53-bit precision setting would lose it
}
#endif

namespace {

using Kind = rtl::ExtendedParts::Kind;

// Puts the sign last, defaulting to positive; the value is significand x 2^exponent.
rtl::Extended parts(std::uint64_t significand, int exponent, bool negative = false)
{
    return rtl::Extended::fromParts(negative, significand, exponent);
}

// An all-ones significand at the top exponent: the largest finite extended value.
const rtl::Extended largest = parts(~0ULL, 16320);
// 2^63 x 2^-16445 = 2^-16382, with the leading bit set.
const rtl::Extended smallestNormal = parts(1ULL << 63, -16445);
const rtl::Extended smallestSubnormal = parts(1, -16445);
const double infinity = std::numeric_limits<double>::infinity();
const double quietNaN = std::numeric_limits<double>::quiet_NaN();

// Prints kind, sign, hexadecimal significand and exponent. The kind names are picked by the
// enumerator's integer value, so this list must keep Kind's order.
std::string partsText(rtl::Extended value)
{
    const rtl::ExtendedParts p = value.decompose();
    const char *kinds[] = {"zero", "finite", "infinite", "nan"};
    char text[80];
    std::snprintf(text, sizeof text, "%s %c%llx x 2^%d", kinds[static_cast<int>(p.kind)],
                  p.negative ? '-' : '+', static_cast<unsigned long long>(p.significand),
                  p.exponent);
    return text;
}

} // namespace

TEST(Extended, DecomposesIntoSignSignificandAndExponent)
{
    // Finite values come out with the leading bit at bit 63: the largest double, (2^53 - 1) x
    // 2^971, reads fffffffffffff800 x 2^960. Infinity and NaN carry exponent 0, and a NaN's
    // payload sits 11 bits higher with the quiet bit set.
    const struct {
        const char *name;
        rtl::Extended value;
        const char *parts;
    } cases[] = {
        {"zero", 0.0, "zero +0 x 2^0"},
        {"negative zero", -0.0, "zero -0 x 2^0"},
        {"one", 1.0, "finite +8000000000000000 x 2^-63"},
        {"-0.75", -0.75, "finite -c000000000000000 x 2^-64"},
        {"largest double", maxDouble, "finite +fffffffffffff800 x 2^960"},
        {"smallest subnormal double", std::numeric_limits<double>::denorm_min(),
         "finite +8000000000000000 x 2^-1137"},
        {"largest extended", largest, "finite +ffffffffffffffff x 2^16320"},
        {"smallest normal extended", smallestNormal, "finite +8000000000000000 x 2^-16445"},
        {"smallest subnormal extended", smallestSubnormal, "finite +1 x 2^-16445"},
        {"a subnormal from parts", parts(3, -16446), "finite +1 x 2^-16445"},
        {"infinity", -infinity, "infinite -8000000000000000 x 2^0"},
        {"a NaN keeps its payload, quiet", std::bit_cast<double>(0x7FF0'0000'0000'0001ULL),
         "nan +c000000000000800 x 2^0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(partsText(c.value), c.parts) << c.name;
}

// One rounding to 64 bits, ties to even, within the extended exponent range.
TEST(Extended, OperationsRoundOnceToNearestEven)
{
    const rtl::Extended one = 1.0;
    const rtl::Extended two = 2.0;
    // 1 / 3 is expected as 0xAAAAAAAAAAAAAAAB x 2^-65: 2^65 / 3 = 0xAAAAAAAAAAAAAAAA plus 2/3, and
    // a fraction above a half rounds up. The largest value has an odd, all-ones significand, so
    // the tie at half a unit rounds up to 2^16384, beyond the range.
    const struct {
        const char *name;
        rtl::Extended result;
        rtl::Extended expected;
    } cases[] = {
        {"1 + 2^-64 is a tie, to the even 1", one + parts(1, -64), one},
        {"(1 + 2^-63) + 2^-64 is a tie, to the even 1 + 2^-62",
         parts((1ULL << 63) + 1, -63) + parts(1, -64), parts((1ULL << 63) + 2, -63)},
        {"1 - 2^-65 is a tie below one", one - parts(1, -65), one},
        {"(2^32 + 1)^2 = 2^64 + 2^33 + 1 is a tie, down to even",
         parts((1ULL << 32) + 1, 0) * parts((1ULL << 32) + 1, 0),
         parts((1ULL << 63) + (1ULL << 32), 1)},
        {"(2^32 + 3)(2^32 + 1) = 2^64 + 2^34 + 3 is a tie, up to even",
         parts((1ULL << 32) + 3, 0) * parts((1ULL << 32) + 1, 0),
         parts((1ULL << 63) + (1ULL << 33) + 2, 1)},
        {"1 / 3", one / 3.0, parts(0xAAAA'AAAA'AAAA'AAABULL, -65)},
        {"largest + a quarter unit stays", largest + parts(1, 16318), largest},
        {"largest + half a unit is a tie, to infinity", largest + parts(1, 16319), infinity},
        {"largest x 2 overflows", largest * two, infinity},
        {"smallest normal / 2 is subnormal", smallestNormal / two, parts(1ULL << 62, -16445)},
        {"smallest subnormal / 2 is a tie, to zero", smallestSubnormal / two, 0.0},
        {"smallest subnormal x 0.75 rounds up", smallestSubnormal * 0.75, smallestSubnormal},
        {"smallest subnormal x 1.5 is a tie, to 2", smallestSubnormal * 1.5, parts(2, -16445)},
        {"1 / 0", one / 0.0, infinity},
        {"-1 / 0", -1.0 / rtl::Extended(0.0), -infinity},
    };
    for (const auto &c : cases)
        EXPECT_EQ(partsText(c.result), partsText(c.expected)) << c.name;
}

TEST(Extended, InvalidOperationsGiveTheIndefiniteNaN)
{
    const rtl::Extended inf = infinity;
    for (const rtl::Extended result :
         {inf - inf, rtl::Extended(0.0) * inf, rtl::Extended(0.0) / 0.0})
        EXPECT_EQ(partsText(result), "nan -c000000000000000 x 2^0");
    // A NaN operand comes through as itself, not as the indefinite NaN: the default quiet NaN
    // keeps its positive sign.
    EXPECT_EQ(partsText(rtl::Extended(1.0) + quietNaN), "nan +c000000000000000 x 2^0");
}

TEST(Extended, ComparesByValue)
{
    EXPECT_TRUE(rtl::Extended(0.0) == rtl::Extended(-0.0));
    EXPECT_TRUE(rtl::Extended(-2.0) < rtl::Extended(-1.0));
    EXPECT_TRUE(smallestSubnormal < smallestNormal);
    EXPECT_TRUE(rtl::Extended(-0.0) < smallestSubnormal);
    EXPECT_TRUE(largest > rtl::Extended(maxDouble));
    EXPECT_TRUE(rtl::Extended(infinity) > largest);
    // A NaN is unequal even to itself, and <=> reports it as unordered.
    EXPECT_FALSE(rtl::Extended(quietNaN) == rtl::Extended(quietNaN));
    EXPECT_EQ(rtl::Extended(quietNaN) <=> rtl::Extended(1.0), std::partial_ordering::unordered);
}

TEST(Extended, NearestDoubleRoundsOnce)
{
    // 1 + 2^-53 lies exactly half-way between 1 and the next double, and the even 1 wins.
    EXPECT_EQ(parts((1ULL << 63) + (1ULL << 10), -63).nearestDouble(), 1.0); // a tie, to even
    EXPECT_EQ(parts((1ULL << 63) + (1ULL << 10) + 1, -63).nearestDouble(), 1.0 + 0x1p-52);
    // 3 x 2^-1076 is three quarters of the smallest subnormal double, nearer to it than to 0.
    EXPECT_EQ(parts(3, -1076).nearestDouble(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(parts(1, -1075).nearestDouble(), 0.0); // half the smallest subnormal: to even
    // Unlike storeDouble, nearestDouble gives infinity here instead of throwing.
    EXPECT_EQ(largest.nearestDouble(), infinity);
    // Compared as bits because -0.0 == 0.0 would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(rtl::Extended(-0.0).nearestDouble()),
              0x8000'0000'0000'0000ULL);
}
