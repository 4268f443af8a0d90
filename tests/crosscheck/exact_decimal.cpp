/*
 * Writes a positive long double in decimal exactly, using the fraction exactFraction gives.
 * roundToEighteenDigits scales by a power of ten, divides, and rounds the remainder.
 * shiftLastDigit moves such a result by whole units of its last digit, and exactDecimal writes
 * every digit. All work is done in big integers, so no step rounds except the stated one.
 */
#include "exact_decimal.h"

#include "dyadic.h"

#include <cmath>
#include <stdexcept>

namespace crosscheck {

EighteenDigits roundToEighteenDigits(long double magnitude)
{
    // The negated test also rejects NaN, which compares false with everything.
    if (!(magnitude > 0) || !std::isfinite(magnitude))
        throw std::invalid_argument("roundToEighteenDigits needs a positive finite value");
    const Fraction f = exactFraction(magnitude);
    const mpz_class &lowest = powerOfTen(17);
    const mpz_class &limit = powerOfTen(18);
    // log10 only guesses the exponent; the exact quotient below settles it.
    int exponent = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    for (;;) {
        // The quotient is the value times 10^(18 - exponent), which has exactly 18 integer digits
        // once the exponent is right.
        const int scale = 18 - exponent;
        mpz_class numerator = f.numerator;
        mpz_class denominator = f.denominator;
        if (scale >= 0)
            numerator *= powerOfTen(static_cast<unsigned>(scale));
        else
            denominator *= powerOfTen(static_cast<unsigned>(-scale));
        mpz_class quotient, remainder;
        mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                    denominator.get_mpz_t());
        // A wrong guess from log10 is corrected one step at a time until the quotient lies in
        // [10^17, 10^18).
        if (quotient >= limit) {
            ++exponent;
            continue;
        }
        if (quotient < lowest) {
            --exponent;
            continue;
        }
        // Doubling the remainder compares it with half the denominator without a fraction: above
        // half rounds up, and exactly half rounds to the even quotient.
        remainder <<= 1;
        const int half = cmp(remainder, denominator);
        if (half > 0 || (half == 0 && mpz_odd_p(quotient.get_mpz_t())))
            ++quotient;
        // Rounding eighteen nines up carries into a 19th digit, so the result is 10^17 with the
        // exponent one higher.
        if (quotient == limit)
            return {"1" + std::string(17, '0'), exponent + 1};
        return {quotient.get_str(), exponent};
    }
}

EighteenDigits shiftLastDigit(const EighteenDigits &rounded, int units)
{
    mpz_class value(rounded.digits);
    value += units;
    int exponent = rounded.exponent;
    // A carry or borrow across a power of ten keeps 18 digits: eighteen nines plus one become
    // 10^17 with the exponent up by one, and 10^17 minus one becomes eighteen nines with the
    // exponent down by one.
    if (value == powerOfTen(18)) {
        value = powerOfTen(17);
        ++exponent;
    } else if (value < powerOfTen(17)) {
        value = powerOfTen(18) - 1;
        --exponent;
    }
    return {value.get_str(), exponent};
}

ExactDecimal exactDecimal(long double magnitude)
{
    if (magnitude == 0)
        return {};
    const Fraction f = exactFraction(magnitude);
    // numerator / 2^k = numerator * 5^k / 10^k.
    const auto twos = static_cast<unsigned long>(mpz_sizeinbase(f.denominator.get_mpz_t(), 2) - 1);
    mpz_class scaled;
    mpz_ui_pow_ui(scaled.get_mpz_t(), 5, twos);
    scaled *= f.numerator;
    std::string digits = scaled.get_str();
    // For 0.75 = 3/4, twos is 2 and 3 x 25 = 75, so the exponent is 2 - 2 = 0: 0.75 x 10^0.
    int exponent = static_cast<int>(digits.size()) - static_cast<int>(twos);
    // The exponent is fixed before trimming, so dropping zeros keeps the value: 10 gives "10",
    // then "1", still 0.1 x 10^2.
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return {digits, exponent};
}

} // namespace crosscheck
