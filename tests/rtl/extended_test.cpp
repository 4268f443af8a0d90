#include "long_double_extended.h"
#include "rtl/exceptions.h"
#include "rtl/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr double maxDouble = std::numeric_limits<double>::max();
// Half a unit in the last place above the largest double, (2^54 - 1) x 2^970: the rounding
// boundary to infinity; and the extended value just below it.
const rtl::Extended overflowBoundary = rtl::Extended::fromParts(false, (1ULL << 54) - 1, 970);
const rtl::Extended belowOverflowBoundary =
    rtl::Extended::fromParts(false, (((1ULL << 54) - 1) << 10) - 1, 960);
const rtl::Extended negativeOverflowBoundary =
    rtl::Extended::fromParts(true, (1ULL << 54) - 1, 970);
} // namespace

TEST(Extended, StoresRoundedToNearest)
{
    EXPECT_EQ(rtl::storeDouble(toExtended(0.1L)), 0.1);
    EXPECT_EQ(rtl::storeSum(0.1, 0.2), 0.30000000000000004);
    // Rounded twice, as the x87 unit does: the exact sum 1 + 2^-53 + 2^-64 lies above the
    // half-way point between 1 and 1 + 2^-52, but its extended rounding 1 + 2^-53 is a tie,
    // and the store takes it to the even 1.
    EXPECT_EQ(rtl::storeSum(1.0, 0x1p-53 + 0x1p-64), 1.0);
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
    EXPECT_THROW(rtl::storeProduct(1e200, -1e200), rtl::EOverflow);
    EXPECT_THROW(rtl::storeQuotient(1e10, 1e-300), rtl::EOverflow);
}

TEST(Extended, UnderflowIsSilent)
{
    EXPECT_EQ(rtl::storeQuotient(1e-300, 1e300), 0.0);
    const double subnormal = rtl::storeProduct(1e-300, 1e-20);
    EXPECT_GT(subnormal, 0.0);
    EXPECT_LT(subnormal, std::numeric_limits<double>::min());
    EXPECT_EQ(rtl::storeDouble(toExtended(1e-4000L)), 0.0);
}

#if !DENTAKU_SOFTWARE_EXTENDED
TEST(Extended, ControlWordKeepsExtendedPrecision)
{
    rtl::resetFloatingPointUnit();
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-63L;
    EXPECT_NE(one + tiny, one); // a 53-bit precision setting would lose it
}
#endif
