// Where long double is the x87 format and MPFR is not there (the Windows build): the value's
// own significand and exponent, which the extended type holds exactly.

#include "long_double_extended.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

static_assert(LDBL_MANT_DIG == 64, "needs long double in the x87 80-bit format");

rtl::Extended toExtended(long double value)
{
    const bool negative = std::signbit(value);
    if (std::isnan(value))
        return negative ? -std::numeric_limits<double>::quiet_NaN()
                        : std::numeric_limits<double>::quiet_NaN();
    if (std::isinf(value) || value == 0)
        return static_cast<double>(value);
    int exponent = 0;
    // In [2^63, 2^64): an integer, exact for every value the format holds, subnormals included.
    const long double fraction = std::ldexp(std::frexp(std::fabs(value), &exponent), 64);
    return rtl::Extended::fromParts(negative, static_cast<std::uint64_t>(fraction), exponent - 64);
}
