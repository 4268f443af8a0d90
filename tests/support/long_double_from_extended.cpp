/*
 * Turns an rtl::Extended into a long double from its sign, its kind and, for finite values, an
 * integer significand scaled by a power of two.
 */
#include "long_double_extended.h"

#include <cmath>
#include <limits>

long double toLongDouble(rtl::Extended value)
{
    const rtl::ExtendedParts parts = value.decompose();
    long double magnitude = 0;
    switch (parts.kind) {
    case rtl::ExtendedParts::Kind::zero:
        break;
    case rtl::ExtendedParts::Kind::finite:
        // ldexp multiplies by two to the exponent: significand 3 with exponent -1 gives 1.5.
        magnitude = std::ldexp(static_cast<long double>(parts.significand), parts.exponent);
        break;
    case rtl::ExtendedParts::Kind::infinite:
        magnitude = std::numeric_limits<long double>::infinity();
        break;
    case rtl::ExtendedParts::Kind::nan:
        magnitude = std::numeric_limits<long double>::quiet_NaN();
        break;
    }
    return parts.negative ? -magnitude : magnitude;
}
