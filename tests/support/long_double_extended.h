#pragma once

#include "rtl/extended.h"

// Test values written as long double literals and computed with the C library, taken over into
// the calculator's extended type and back. Where long double is the x87 format both ways are
// exact; where it is wider the way in rounds to nearest, ties to even, as a literal would.
rtl::Extended toExtended(long double value);
long double toLongDouble(rtl::Extended value);
