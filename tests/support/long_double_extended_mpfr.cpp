/*
 * Converts a long double to the extended type through MPFR. NaN, infinity and zero pass through a
 * double with their sign. Any other magnitude is rounded once to 64 bits within the extended
 * range, then rebuilt from its integer significand and exponent with the sign put back.
 */
#include "long_double_extended.h"

#include <mpfr.h>

#include <cmath>
#include <limits>

rtl::Extended toExtended(long double value)
{
    const bool negative = std::signbit(value);
    if (std::isnan(value))
        return negative ? -std::numeric_limits<double>::quiet_NaN()
                        : std::numeric_limits<double>::quiet_NaN();
    if (std::isinf(value) || value == 0)
        return static_cast<double>(value);

    // Rounded to 64 bits within the extended exponent range, subnormals included.
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    // These limits put the smallest extended subnormal, 2^-16445, at the bottom and 2^16384 as the
    // first overflow; MPFR's limits are global, so the old ones saved above are put back before
    // returning.
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    mpfr_t wide;
    mpfr_init2(wide, 64);
    const int ternary = mpfr_set_ld(wide, std::fabs(value), MPFR_RNDN);
    mpfr_subnormalize(wide, mpfr_check_range(wide, ternary, MPFR_RNDN), MPFR_RNDN);
    rtl::Extended out;
    if (mpfr_inf_p(wide)) {
        out = negative ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
    } else if (mpfr_zero_p(wide)) {
        out = negative ? -0.0 : 0.0;
    } else {
        mpz_t significand;
        mpz_init(significand);
        const long exponent = mpfr_get_z_2exp(significand, wide);
        out =
            rtl::Extended::fromParts(negative, mpz_get_ui(significand), static_cast<int>(exponent));
        mpz_clear(significand);
    }
    mpfr_clear(wide);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return out;
}
