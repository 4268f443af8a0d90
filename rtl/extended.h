#pragma once

#include <cfloat>

namespace rtl {

// The calculator's arithmetic is that of the x87 unit: intermediate results with a 64-bit
// significand, rounded to nearest, rounded to a double only when stored.
static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit extended format");
using Extended = long double;

// Loads the floating-point environment the program runs under: round to nearest, 64-bit
// significand, every exception masked. Overflow is detected by the checks below, never trapped.
void resetFloatingPointUnit();

// An extended value stored as a double, rounded to nearest. A finite value whose rounded
// magnitude exceeds the largest finite double raises EOverflow; underflow is silent.
double storeDouble(Extended value);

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

} // namespace rtl
