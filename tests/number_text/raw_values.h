#pragma once

#include "long_double_extended.h"
#include "rtl/extended.h"

#include <bit>
#include <cstdint>

// Edge values built from their bits rather than typed as decimals.

inline double doubleFromBits(std::uint64_t bits)
{
    return std::bit_cast<double>(bits);
}

// significand x 2^exponent, exact for any 64-bit significand.
inline rtl::Extended extendedFromParts(std::uint64_t significand, int exponent)
{
    return rtl::Extended::fromParts(false, significand, exponent);
}

// The same magnitude with the other sign.
inline rtl::Extended negated(rtl::Extended value)
{
    return toExtended(-toLongDouble(value));
}

inline const double largestDouble = doubleFromBits(0x7FEF'FFFF'FFFF'FFFF);
inline const double smallestSubnormal = doubleFromBits(1);
// 0.0001 is 0x3F1A36E2EB1C432D.
inline const double largestBelowTenThousandth = doubleFromBits(0x3F1A'36E2'EB1C'432C);
inline const rtl::Extended largestExtended = extendedFromParts(~std::uint64_t(0), 16320);
inline const rtl::Extended smallestExtended = extendedFromParts(1, -16445);
