/*
 * Computes, in exact GMP integer arithmetic, what a decimal reader ought to return for a text.
 * referenceRead checks the grammar and reduces the text to a digit string and a decimal exponent.
 * nearestDouble turns these into an exact fraction. readValue then classifies that fraction
 * against the extended and double ranges before rounding it to the nearest double, ties to even.
 * describe turns any result into the text used in mismatch reports.
 */
#include "reference_reader.h"

#include "dyadic.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <gmpxx.h>

namespace crosscheck {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Compares numerator / denominator with significand x 2^power.
int compareWithDyadic(const mpz_class &numerator, const mpz_class &denominator,
                      const mpz_class &significand, long power)
{
    // Both sides stay integers: for a negative power the numerator is shifted instead of dividing
    // the right side, so the sign of cmp is the exact comparison.
    mpz_class left = numerator;
    mpz_class right = significand * denominator;
    if (power >= 0)
        right <<= static_cast<mp_bitcnt_t>(power);
    else
        left <<= static_cast<mp_bitcnt_t>(-power);
    return cmp(left, right);
}

ReadResult readValue(bool negative, const mpz_class &numerator, const mpz_class &denominator)
{
    const double zero = negative ? -0.0 : 0.0;
    if (numerator == 0)
        return {ReadOutcome::number, zero};
    // The largest extended value is (2^64 - 1) x 2^16320; 2^16384 lies beyond any rounding.
    if (compareWithDyadic(numerator, denominator, mpz_class(1), 16384) >= 0)
        return {ReadOutcome::notANumber, 0};
    const mpz_class largestExtended = (mpz_class(1) << 64) - 1;
    if (compareWithDyadic(numerator, denominator, largestExtended, 16320) > 0)
        return {ReadOutcome::overflowOrNotANumber, 0};
    // Half a unit above the largest double, 2^1024 - 2^970: there and above, the nearest double
    // (ties to even) is out of range.
    const mpz_class overflowBoundary = (mpz_class(1) << 54) - 1;
    if (compareWithDyadic(numerator, denominator, overflowBoundary, 970) >= 0)
        return {ReadOutcome::overflow, 0};

    // floor(log2(value)), then the spacing of doubles there.
    long log2 = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2)) -
                static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2));
    // The bit-length difference is floor(log2) or one more: for 3/2 it gives 0 and stays, while
    // for 4/3 it gives 1, and since 4/3 < 2^1 it drops to 0.
    if (compareWithDyadic(numerator, denominator, mpz_class(1), log2) < 0)
        --log2;
    // Values under 2^-1080 lie far below 2^-1075, half the smallest subnormal, so they round to a
    // signed zero.
    if (log2 < -1080)
        return {ReadOutcome::number, zero};
    // Normal doubles carry 53 significant bits, so the spacing is 2^(log2 - 52); subnormals share
    // the fixed spacing 2^-1074.
    const long quantum = std::max(log2 - 52, -1074L);
    mpz_class scaledNumerator = numerator;
    mpz_class scaledDenominator = denominator;
    if (quantum >= 0)
        scaledDenominator <<= static_cast<mp_bitcnt_t>(quantum);
    else
        scaledNumerator <<= static_cast<mp_bitcnt_t>(-quantum);
    mpz_class units, remainder;
    // units = floor(value / 2^quantum). The doubled remainder, set against the denominator, tells
    // whether the value lies below, at or above the half.
    mpz_fdiv_qr(units.get_mpz_t(), remainder.get_mpz_t(), scaledNumerator.get_mpz_t(),
                scaledDenominator.get_mpz_t());
    remainder <<= 1;
    const int half = cmp(remainder, scaledDenominator);
    // Round half to even: a tie rounds up only from an odd count. Rounding up can reach 2^53
    // units, still exactly a double one binade higher.
    if (half > 0 || (half == 0 && mpz_odd_p(units.get_mpz_t())))
        ++units;
    // units has at most 54 bits, so get_d is exact and ldexp only scales by a power of two. The
    // overflow check above keeps the result below 2^1024.
    const double magnitude = std::ldexp(units.get_d(), static_cast<int>(quantum));
    return {ReadOutcome::number, negative ? -magnitude : magnitude};
}

} // namespace

ReadResult nearestDouble(bool negative, const std::string &digits, long exponent)
{
    const mpz_class mantissa(digits);
    // 0.digits × 10^exponent equals the integer digits × 10^(exponent - length): "25" at exponent
    // 1 (2.5) is 25 / 10.
    const long power = exponent - static_cast<long>(digits.size());
    if (power >= 0)
        return readValue(negative, mantissa * powerOfTen(static_cast<unsigned>(power)), 1);
    return readValue(negative, mantissa, powerOfTen(static_cast<unsigned>(-power)));
}

ReadResult referenceRead(std::string_view text, char separator)
{
    const ReadResult notANumber{ReadOutcome::notANumber, 0};
    std::size_t i = 0;
    const std::size_t end = text.size();
    // Only the space character is skipped, here and after the number. Other whitespace leaves i
    // short of the end and gives notANumber.
    while (i < end && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::string digits;
    long fractionDigits = 0;
    bool mantissaSeen = false;
    while (i < end && isDigit(text[i])) {
        digits += text[i++];
        mantissaSeen = true;
    }
    // A separator counts as a mantissa even with no digits around it, so "." and "-." read as
    // zero. An empty text or a bare sign does not count. An 'E' with no digits after it reads as
    // exponent 0.
    if (i < end && text[i] == separator) {
        ++i;
        mantissaSeen = true;
        while (i < end && isDigit(text[i])) {
            digits += text[i++];
            ++fractionDigits;
        }
    }
    if (!mantissaSeen)
        return notANumber;
    long exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        // Digits stop being taken once the exponent reaches 500, and any left over fail the end
        // check: "1E510" is read in full, while "1E5000" stops at 500 with a "0" left over.
        while (i < end && isDigit(text[i]) && exponent < 500)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    while (i < end && text[i] == ' ')
        ++i;
    if (i != end)
        return notANumber;
    // Leading zeros are dropped so the string starts with a nonzero digit. An all-zero mantissa
    // gives a signed zero whatever its exponent.
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {ReadOutcome::number, negative ? -0.0 : 0.0};
    digits.erase(0, first);
    // 0.digits x 10^(integer digits + exponent)
    const long integerDigits = static_cast<long>(digits.size()) - fractionDigits;
    return nearestDouble(negative, digits, integerDigits + exponent);
}

std::string describe(const ReadResult &result)
{
    switch (result.outcome) {
    case ReadOutcome::notANumber:
        return "EConvertError";
    case ReadOutcome::overflow:
        return "EOverflow";
    case ReadOutcome::overflowOrNotANumber:
        return "EOverflow or EConvertError";
    case ReadOutcome::number:
        break;
    }
    char text[64];
    // %.17g prints enough digits to tell any two doubles apart.
    std::snprintf(text, sizeof text, "%.17g", result.value);
    return text;
}

} // namespace crosscheck
