/*
 * Writes a long double as an exact fraction of big integers and keeps a growing table of powers of
 * ten for the decimal conversions.
 */
#include "dyadic.h"

#include <cmath>
#include <cstdint>
#include <deque>

namespace crosscheck {

Fraction exactFraction(long double magnitude)
{
    int binaryExponent = 0;
    const long double fraction = std::frexp(magnitude, &binaryExponent);
    // The significand has 64 bits, so scaling the fraction by 2^64 leaves an exact integer.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    Fraction f{mpz_class(static_cast<unsigned long>(significand)), mpz_class(1)};
    // frexp gives a fraction in [0.5, 1); 3 is 0.75 x 2^2, so its significand is 3 x 2^62 and the
    // shift is -62.
    const int shift = binaryExponent - 64;
    if (shift >= 0)
        f.numerator <<= static_cast<mp_bitcnt_t>(shift);
    else
        f.denominator <<= static_cast<mp_bitcnt_t>(-shift);
    return f;
}

const mpz_class &powerOfTen(unsigned k)
{
    // A deque keeps its elements in place when it grows, so the returned references stay valid.
    static std::deque<mpz_class> powers{mpz_class(1)};
    while (powers.size() <= k)
        powers.push_back(powers.back() * 10);
    return powers[k];
}

} // namespace crosscheck
