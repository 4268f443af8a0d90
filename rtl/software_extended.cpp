#include "software_extended.h"

#include <mpfr.h>

#include <bit>
#include <cstring>
#include <limits>
#include <string>

namespace rtl::software {
namespace {

using namespace extended_format;

// One limb holds a whole 64-bit significand, so a value is read and written in place.
static_assert(GMP_NUMB_BITS == 64 && sizeof(mp_limb_t) == sizeof(std::uint64_t));
constexpr mpfr_prec_t precision = 64;

// MPFR's exponent e places a value in [2^(e-1), 2^e).
constexpr mpfr_exp_t smallestExponent = subnormalExponent + 1;       // the smallest subnormal
constexpr mpfr_exp_t smallestNormalExponent = 1 - bias + 1;          // the smallest normal
constexpr mpfr_exp_t largestExponent = largestBiasedExponent - bias; // the largest finite

constexpr ExtendedEncoding indefinite{integerBit | quietBit, 0xFFFF};

// The extended format's exponent range, for as long as this lives. MPFR's default range,
// restored after, is far wider than that of any exact result of two extended operands, so the
// four operations round first and fit the result into the format after (mpfr_check_range).
class ExtendedExponentRange {
public:
    ExtendedExponentRange()
        : emin_(mpfr_get_emin())
        , emax_(mpfr_get_emax())
    {
        mpfr_set_emin(smallestExponent);
        mpfr_set_emax(largestExponent);
    }
    ~ExtendedExponentRange()
    {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    ExtendedExponentRange(const ExtendedExponentRange &) = delete;
    ExtendedExponentRange &operator=(const ExtendedExponentRange &) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

// An MPFR number of 64-bit precision whose one limb lives here, without allocation.
class Number {
public:
    Number() { mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, precision, &limb_); }
    // A value that is not a NaN.
    explicit Number(const ExtendedParts &parts)
    {
        const int sign = parts.negative ? -1 : 1;
        switch (parts.kind) {
        case ExtendedParts::Kind::zero:
        case ExtendedParts::Kind::nan:
            mpfr_custom_init_set(value_, sign * MPFR_ZERO_KIND, 0, precision, &limb_);
            break;
        case ExtendedParts::Kind::infinite:
            mpfr_custom_init_set(value_, sign * MPFR_INF_KIND, 0, precision, &limb_);
            break;
        case ExtendedParts::Kind::finite: {
            const int shift = std::countl_zero(parts.significand);
            limb_ = parts.significand << shift;
            mpfr_custom_init_set(value_, sign * MPFR_REGULAR_KIND,
                                 parts.exponent - shift + precision, precision, &limb_);
            break;
        }
        }
    }
    Number(const Number &) = delete;
    Number &operator=(const Number &) = delete;

    mpfr_ptr get() { return value_; }

    // The value as an extended, after fitting it into the format's range: an overflow is an
    // infinity, a magnitude below the smallest normal is rounded to a subnormal or zero.
    ExtendedEncoding fitted(int ternary)
    {
        if (mpfr_regular_p(value_)) {
            const mpfr_exp_t exponent = mpfr_get_exp(value_);
            if (exponent < smallestNormalExponent || exponent > largestExponent) {
                const ExtendedExponentRange range;
                ternary = mpfr_check_range(value_, ternary, MPFR_RNDN);
                mpfr_subnormalize(value_, ternary, MPFR_RNDN);
            }
        }
        const bool negative = mpfr_signbit(value_) != 0;
        if (mpfr_nan_p(value_))
            return indefinite;
        if (mpfr_inf_p(value_))
            return {integerBit, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | 0x7FFF)};
        if (mpfr_zero_p(value_))
            return encodingOf(negative, 0, 0);
        return encodingOf(negative, limb_,
                          static_cast<int>(mpfr_get_exp(value_)) - static_cast<int>(precision));
    }

private:
    mp_limb_t limb_ = 0;
    mpfr_t value_;
};

using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

ExtendedEncoding compute(Operation operation, ExtendedEncoding a, ExtendedEncoding b)
{
    const ExtendedParts left = partsOf(a);
    const ExtendedParts right = partsOf(b);
    const bool leftNaN = left.kind == ExtendedParts::Kind::nan;
    const bool rightNaN = right.kind == ExtendedParts::Kind::nan;
    // The x87 unit passes a NaN on, quieted; of two, the one with the larger significand, and
    // the positive one of two with the same.
    if (leftNaN || rightNaN) {
        const bool leftWins =
            !rightNaN || (leftNaN && (left.significand > right.significand ||
                                      (left.significand == right.significand && !left.negative)));
        const ExtendedEncoding passed = leftWins ? a : b;
        return {passed.significand | quietBit, passed.signAndExponent};
    }
    Number x(left);
    Number y(right);
    Number result;
    const int ternary = operation(result.get(), x.get(), y.get(), MPFR_RNDN);
    return result.fitted(ternary);
}

} // namespace

Extended::Extended(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (biased == 0x7FF)
        encoding_ = {integerBit | (fraction << 11) | (fraction != 0 ? quietBit : 0),
                     static_cast<std::uint16_t>(sign | largestBiasedExponent)};
    else if (biased == 0)
        encoding_ = encodingOf(negative, fraction, -1074);
    else
        encoding_ = {integerBit | (fraction << 11),
                     static_cast<std::uint16_t>(sign | (biased - 1023 + bias))};
}

Extended operator+(Extended a, Extended b)
{
    return Extended(compute(mpfr_add, a.encoding_, b.encoding_));
}

Extended operator-(Extended a, Extended b)
{
    return Extended(compute(mpfr_sub, a.encoding_, b.encoding_));
}

Extended operator*(Extended a, Extended b)
{
    return Extended(compute(mpfr_mul, a.encoding_, b.encoding_));
}

Extended operator/(Extended a, Extended b)
{
    return Extended(compute(mpfr_div, a.encoding_, b.encoding_));
}

std::partial_ordering operator<=>(Extended a, Extended b)
{
    const ExtendedParts left = a.decompose();
    const ExtendedParts right = b.decompose();
    if (left.kind == ExtendedParts::Kind::nan || right.kind == ExtendedParts::Kind::nan)
        return std::partial_ordering::unordered;
    // Exponent and significand side by side order the magnitudes; both zeros are 0.
    const auto signedMagnitude = [](ExtendedEncoding encoding) {
        const __int128 magnitude = static_cast<__int128>(
            (unsigned __int128)(encoding.signAndExponent & 0x7FFF) << 64 | encoding.significand);
        return (encoding.signAndExponent & 0x8000) != 0 ? -magnitude : magnitude;
    };
    return signedMagnitude(a.encoding_) <=> signedMagnitude(b.encoding_);
}

double Extended::nearestDouble() const
{
    const ExtendedParts parts = decompose();
    const std::uint64_t sign = parts.negative ? std::uint64_t(1) << 63 : 0;
    switch (parts.kind) {
    case ExtendedParts::Kind::zero:
        return std::bit_cast<double>(sign);
    case ExtendedParts::Kind::infinite:
        return std::bit_cast<double>(sign | std::uint64_t(0x7FF) << 52);
    case ExtendedParts::Kind::nan:
        // The payload's leading bits, as the x87 unit stores it.
        return std::bit_cast<double>(sign | std::uint64_t(0x7FF) << 52 |
                                     ((parts.significand >> 11) & ((std::uint64_t(1) << 52) - 1)));
    case ExtendedParts::Kind::finite:
        break;
    }
    Number number(parts);
    return mpfr_get_d(number.get(), MPFR_RNDN);
}

// MPFR's conversion rounds exactly, to nearest with ties to even, and already places the
// decimal point before the first digit.
DecimalDigits decimalDigits(Extended value)
{
    ExtendedParts magnitude = value.decompose();
    magnitude.negative = false;
    Number number(magnitude);
    char text[sizeof DecimalDigits::digits + 2];
    mpfr_exp_t exponent = 0;
    mpfr_get_str(text, &exponent, 10, sizeof DecimalDigits::digits, number.get(), MPFR_RNDN);
    DecimalDigits out;
    std::memcpy(out.digits, text, sizeof out.digits);
    out.exponent = static_cast<int>(exponent);
    return out;
}

bool roundsBeyondRange(std::string_view decimal)
{
    const std::string text(decimal);
    const ExtendedExponentRange range;
    Number number;
    mpfr_strtofr(number.get(), text.c_str(), nullptr, 10, MPFR_RNDN);
    return mpfr_inf_p(number.get()) != 0;
}

// Nothing to set: the arithmetic does not use the processor's floating-point unit.
void resetFloatingPointUnit() {}

} // namespace rtl::software
