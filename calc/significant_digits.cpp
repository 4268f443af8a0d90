#include "significant_digits.h"

#include <array>
#include <cstdint>

namespace calc {
namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t tenTo17 = 100'000'000'000'000'000ULL;
constexpr std::uint64_t tenTo18 = 10 * tenTo17;

// 5^27 < 2^63, so a 64-bit significand times any of these stays below 2^127.
constexpr int largestPowerOfFive = 27;
constexpr auto powersOfFive = [] {
    std::array<std::uint64_t, largestPowerOfFive + 1> powers{};
    powers[0] = 1;
    for (int i = 1; i <= largestPowerOfFive; ++i)
        powers[i] = powers[i - 1] * 5;
    return powers;
}();

void writeDigits(std::uint64_t number, char *out)
{
    for (int i = 17; i >= 0; --i) {
        out[i] = static_cast<char>('0' + number % 10);
        number /= 10;
    }
}

// floor(magnitude x 10^q) and how the part cut off compares with one half.
struct Scaled {
    std::uint64_t whole;
    int belowHalf; // <0, 0 or >0 as the fraction is below, at or above one half
};

// magnitude = significand x 2^binaryExponent, so magnitude x 10^q is significand x 5^q shifted
// by binaryExponent + q: one exact 128-bit product. The caller keeps the result below 2^64.
Scaled scale(std::uint64_t significand, int binaryExponent, int q)
{
    const u128 product = u128(significand) * powersOfFive[q];
    const int shift = binaryExponent + q;
    if (shift >= 0)
        return {static_cast<std::uint64_t>(product << shift), -1};
    const int cut = -shift;
    const u128 fraction = product & ((u128(1) << cut) - 1);
    const u128 half = u128(1) << (cut - 1);
    return {static_cast<std::uint64_t>(product >> cut),
            fraction < half ? -1 : (fraction == half ? 0 : 1)};
}

// The magnitudes that calculations meet, from about 1e-10 to below 1e18, by integer arithmetic
// alone; false for the rest.
bool exactDigits(const rtl::ExtendedParts &parts, SignificantDigits &out)
{
    const std::uint64_t significand = parts.significand;
    if ((significand >> 63) == 0)
        return false; // an extended subnormal, far below the range handled here
    const int binaryExponent = parts.exponent;

    // floor(log10 magnitude) is this or one more, as floor(log2 magnitude) = binaryExponent + 63.
    const int lowDecimalExponent = ((binaryExponent + 63) * 78913) >> 18;
    int q = 17 - lowDecimalExponent;
    if (q < 0 || q > largestPowerOfFive)
        return false;
    Scaled scaled = scale(significand, binaryExponent, q);
    if (scaled.whole >= tenTo18) {
        if (q == 0)
            return false;
        --q;
        scaled = scale(significand, binaryExponent, q);
    }

    std::uint64_t rounded = scaled.whole;
    if (scaled.belowHalf > 0 || (scaled.belowHalf == 0 && (rounded & 1) != 0))
        ++rounded;
    int exponent = 18 - q;
    if (rounded == tenTo18) {
        rounded = tenTo17;
        ++exponent;
    }
    writeDigits(rounded, out.digits);
    out.exponent = exponent;
    return true;
}

} // namespace

SignificantDigits significantDigits(rtl::Extended value)
{
    SignificantDigits out;
    if (exactDigits(value.decompose(), out))
        return out;
    return rtl::decimalDigits(value);
}

} // namespace calc
