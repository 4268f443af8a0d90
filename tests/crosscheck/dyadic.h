#pragma once

#include <gmpxx.h>

namespace crosscheck {

// A finite binary floating-point value as numerator / denominator of integers, both positive
// for a positive value; the denominator is a power of two.
struct Fraction {
    mpz_class numerator;
    mpz_class denominator;
};

Fraction exactFraction(long double magnitude);

// 10^k, kept once computed: the sweeps need the same few hundred powers millions of times.
// The reference stays valid while further powers are added.
const mpz_class &powerOfTen(unsigned k);

} // namespace crosscheck
