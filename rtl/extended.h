#pragma once

#include "rtl/extended_parts.h"

#include <cmath>
#include <string_view>

#if DENTAKU_SOFTWARE_EXTENDED
#include "rtl/software_extended.h"
#else
#include "rtl/floating_point_unit.h"
#include "rtl/hardware_extended.h"
#endif

namespace rtl {

// The calculator's arithmetic: values of the 80-bit extended format (64-bit significand, 15-bit
// exponent, subnormals), results rounded to nearest with ties to even, rounded to a double only
// when stored. On the x87 unit the hardware does it; elsewhere, or when the build asks for it
// (DENTAKU_SOFTWARE_EXTENDED), MPFR does, with the same results bit for bit. Both offer:
//   Extended(double)             exact widening
//   + - * /                      one rounding each; an overflow gives an infinity
//   == <=>                       NaNs unordered, both zeros equal
//   decompose()                  sign, significand and binary exponent (ExtendedParts)
//   nearestDouble()              rounded to nearest; beyond the largest double an infinity
//   Extended::fromParts(...)     the inverse of decompose() for a finite value
#if DENTAKU_SOFTWARE_EXTENDED
namespace implementation = software;
#else
namespace implementation = hardware;
#endif
using Extended = implementation::Extended;

// 18 significant decimal digits of a finite non-zero value's magnitude, rounded exactly.
inline DecimalDigits decimalDigits(Extended value)
{
    return implementation::decimalDigits(value);
}

// Whether an unsigned decimal text ("digits[.digits][e[+-]digits]") of a value not below 1
// rounds beyond the largest extended, to infinity.
inline bool roundsBeyondExtendedRange(std::string_view decimal)
{
    return implementation::roundsBeyondRange(decimal);
}

// Loads the floating-point environment the program runs under: on the x87 unit round to
// nearest, 64-bit significand, every exception masked. Overflow is detected by the checks
// below, never trapped.
inline void resetFloatingPointUnit()
{
    implementation::resetFloatingPointUnit();
}

[[noreturn]] void raiseOverflow();

// An extended value stored as a double, rounded to nearest. A finite value whose rounded
// magnitude exceeds the largest finite double raises EOverflow; underflow is silent.
template <typename AnyExtended> double storeDoubleOf(AnyExtended value)
{
    const double stored = value.nearestDouble();
    if (std::isinf(stored) && value.decompose().kind != ExtendedParts::Kind::infinite)
        raiseOverflow();
    return stored;
}

inline double storeDouble(Extended value)
{
    return storeDoubleOf(value);
}

inline double storeSum(double a, double b)
{
    return storeDouble(Extended(a) + Extended(b));
}
inline double storeDifference(double a, double b)
{
    return storeDouble(Extended(a) - Extended(b));
}
inline double storeProduct(double a, double b)
{
    return storeDouble(Extended(a) * Extended(b));
}
inline double storeQuotient(double a, double b)
{
    return storeDouble(Extended(a) / Extended(b));
}

// The difference kept in extended precision, for the pattern format to lay out.
inline Extended extendedDifference(double a, double b)
{
    return Extended(a) - Extended(b);
}

} // namespace rtl
