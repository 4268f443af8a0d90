/*
 * Builds pairs of operands for crosschecking extended add, subtract, multiply and divide. Each
 * pair comes from one of several named families aimed at hard cases: special values, exact ties at
 * the 64th bit, results at the top and bottom of the range, near neighbours, typed decimals and
 * double midpoints. An operand is either a double to widen or a sign, 64-bit significand and power
 * of two. Every value comes from the RandomSource in order, so adding or moving a draw changes
 * what a given seed replays. operandFamilies hands out the table, and operandText prints an
 * operand for mismatch reports.
 */
#include "extended_operands.h"

#include "rtl/extended_parts.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cinttypes>
#include <cstdio>
#include <limits>

namespace crosscheck {

namespace {

using namespace rtl::extended_format;
using Pair = std::pair<ExtendedOperand, ExtendedOperand>;

// Highest biased exponent the generators draw; randomExtended and clampBiased never go above it.
constexpr int largestFinite = largestBiasedExponent - 1;

ExtendedOperand fromDouble(double value)
{
    // The other fields stay zero; build() reads only value when isDouble is set.
    return {true, value, false, 0, 0};
}

ExtendedOperand fromParts(bool negative, std::uint64_t significand, int exponent)
{
    // value is left at 0 and is never read, since isDouble is false.
    return {false, 0, negative, significand, exponent};
}

// A normal extended with this biased exponent, or a subnormal for 0.
ExtendedOperand withBiasedExponent(RandomSource &random, int biased, std::uint64_t significand)
{
    // The sign is drawn before anything else, so every call takes one draw even for subnormals.
    const bool negative = random.chance(2);
    // A biased exponent of 0 or below gives a subnormal: the integer bit is cleared and the
    // exponent is fixed at subnormalExponent.
    if (biased <= 0)
        return fromParts(negative, significand & ~integerBit, subnormalExponent);
    // The integer bit is forced on, and -63 scales the 64-bit significand so that the operand lies
    // in [2^(biased-bias), 2^(biased-bias+1)).
    return fromParts(negative, significand | integerBit, biased - bias - 63);
}

// Random significands, now and then all ones or a lone leading bit, where rounding carries.
std::uint64_t significandBits(RandomSource &random)
{
    // There are eight equal cases: all ones less 0..3 (1 in 8), the integer bit plus 0..3 (1 in
    // 8), or plain random bits (6 in 8).
    switch (random.between(0, 7)) {
    case 0:
        return ~std::uint64_t(0) - static_cast<std::uint64_t>(random.between(0, 3));
    case 1:
        return integerBit + static_cast<std::uint64_t>(random.between(0, 3));
    default:
        return random.bits();
    }
}

ExtendedOperand randomExtended(RandomSource &random, int lowBiased, int highBiased)
{
    // Both bounds are included, so the range lowBiased..highBiased can reach a subnormal when
    // lowBiased is 0.
    const int biased = static_cast<int>(random.between(lowBiased, highBiased));
    return withBiasedExponent(random, biased, significandBits(random));
}

int clampBiased(int biased)
{
    // Keeps derived exponents within [0, largestFinite]; a clamp to 0 makes withBiasedExponent
    // return a subnormal.
    return biased < 0 ? 0 : (biased > largestFinite ? largestFinite : biased);
}

double randomDoubleBits(RandomSource &random)
{
    // Any 64-bit pattern, so the result can be negative, subnormal, infinite or NaN.
    return std::bit_cast<double>(random.bits());
}

double specialDouble(RandomSource &random)
{
    // The fifth entry has a zero exponent field and all fraction bits set, which makes it the
    // largest subnormal double.
    static const std::array<double, 18> specials{0.0,
                                                 -0.0,
                                                 std::numeric_limits<double>::denorm_min(),
                                                 -std::numeric_limits<double>::denorm_min(),
                                                 std::bit_cast<double>(0x000F'FFFF'FFFF'FFFFULL),
                                                 DBL_MIN,
                                                 DBL_MAX,
                                                 -DBL_MAX,
                                                 1.0,
                                                 -1.0,
                                                 0.5,
                                                 3.0,
                                                 0.1,
                                                 1.0 / 3,
                                                 std::numeric_limits<double>::infinity(),
                                                 -std::numeric_limits<double>::infinity(),
                                                 std::numeric_limits<double>::quiet_NaN(),
                                                 -std::numeric_limits<double>::quiet_NaN()};
    // Each of the 18 entries is equally likely.
    return specials[static_cast<std::size_t>(random.between(0, specials.size() - 1))];
}

Pair randomDoubles(RandomSource &random, Operation)
{
    return {fromDouble(randomDoubleBits(random)), fromDouble(randomDoubleBits(random))};
}

Pair specialDoubles(RandomSource &random, Operation)
{
    // other is half the time another special value and half the time random bits. It is drawn
    // before the side is chosen.
    const double other = random.chance(2) ? specialDouble(random) : randomDoubleBits(random);
    if (random.chance(2))
        return {fromDouble(specialDouble(random)), fromDouble(other)};
    return {fromDouble(other), fromDouble(specialDouble(random))};
}

Pair randomExtendeds(RandomSource &random, Operation)
{
    // Both exponents are uniform over 0..largestFinite, so subnormals (biased 0) turn up only
    // rarely.
    return {randomExtended(random, 0, largestFinite), randomExtended(random, 0, largestFinite)};
}

Pair extendedAndSpecial(RandomSource &random, Operation)
{
    // The special value is drawn first, then the extended operand, then the side each goes on.
    const ExtendedOperand special = fromDouble(specialDouble(random));
    const ExtendedOperand any = randomExtended(random, 0, largestFinite);
    return random.chance(2) ? Pair{special, any} : Pair{any, special};
}

// Exact results whose first bit beyond the 64th is 1 and all the rest 0.
Pair tiesAtTheLastBit(RandomSource &random, Operation operation)
{
    // Stays 200 exponents away from both ends, so the sum case neither overflows nor underflows.
    const int biased = static_cast<int>(random.between(200, largestFinite - 200));
    if (operation == Operation::multiply || operation == Operation::divide) {
        // Odd factors whose product has exactly 65 bits.
        std::uint64_t p = 0, q = 0;
        do {
            // p is odd and in [2^32, 2^33), and q is odd and in [2^31, 2^32), so p*q is odd and in
            // [2^63, 2^65). The loop keeps only products of 65 bits, whose lowest bit is 1 just
            // past 64 bits. For example, p = 2^32+1 and q = 2^31+1 give a 64-bit product, so that
            // pair is rejected.
            p = (random.bits() >> 31) | 1 | (std::uint64_t(1) << 32);
            q = (random.bits() >> 32) | 1 | (std::uint64_t(1) << 31);
        } while (std::bit_width(static_cast<std::uint64_t>(((unsigned __int128)p * q) >> 64)) +
                     64 !=
                 65);
        // For a product the exponents shift and -shift cancel, so only the operands' scales move
        // and the result bits stay p*q.
        const int shift = static_cast<int>(random.between(-300, 300));
        if (operation == Operation::multiply)
            return {fromParts(random.chance(2), p, shift), fromParts(random.chance(2), q, -shift)};
        // Quotients next to exact ones: about (p x q / 2 +- 1) / q.
        const unsigned __int128 product = (unsigned __int128)p * q;
        // Because p*q is odd, product>>1 is (p*q-1)/2, which fits in 64 bits. With the -1..1
        // offset d, the quotient is p/2 - 1/(2q) + d/q, scaled by 2^(2*shift).
        const std::uint64_t near = static_cast<std::uint64_t>(product >> 1) +
                                   static_cast<std::uint64_t>(random.between(-1, 1));
        return {fromParts(random.chance(2), near, shift), fromParts(random.chance(2), q, -shift)};
    }
    // For sums, a is a normal with a random significand and a random sign.
    const ExtendedOperand a = withBiasedExponent(random, biased, random.bits());
    // The value is odd, and its exponent is one below a's, so its lowest bit lands half a unit
    // below a's last place.
    const std::uint64_t odd = (random.bits() >> random.between(0, 63)) | 1;
    return {a, fromParts(random.chance(2), odd, a.exponent - 1)};
}

// Results around the largest extended, which round to it or overflow.
Pair nearTheLargest(RandomSource &random, Operation operation)
{
    switch (operation) {
    case Operation::add:
    case Operation::subtract: {
        // a is drawn from the top two exponents.
        ExtendedOperand a = randomExtended(random, largestFinite - 1, largestFinite);
        // b is up to 70 exponents lower. That is more than 64, so some b fall wholly below a's
        // last place.
        ExtendedOperand b = randomExtended(
            random, largestFinite - static_cast<int>(random.between(0, 70)), largestFinite);
        // The signs are made equal for add and opposite for subtract, so the magnitudes always add
        // and push toward overflow.
        b.negative = operation == Operation::add ? a.negative : !a.negative;
        return {a, b};
    }
    case Operation::multiply: {
        // The unbiased exponents of the two factors sum to about largestFinite - bias, give or
        // take 1. For example, biasedA = bias gives biasedB = largestFinite-1..largestFinite+1,
        // and the clamp pulls the +1 back.
        const int biasedA = static_cast<int>(random.between(bias, largestFinite));
        const int biasedB =
            clampBiased(largestFinite + bias - biasedA + static_cast<int>(random.between(-1, 1)));
        return {withBiasedExponent(random, biasedA, significandBits(random)),
                withBiasedExponent(random, biasedB, significandBits(random))};
    }
    // Division shares the code below the switch.
    case Operation::divide:
        break;
    }
    // The divisor's unbiased exponent is -2..1, so it lies in [0.25, 4). Dividing a value near the
    // top by less than 1 overflows; otherwise the quotient stays near the top.
    const int biasedB = bias - static_cast<int>(random.between(-1, 2));
    return {randomExtended(random, largestFinite - 1, largestFinite),
            withBiasedExponent(random, biasedB, significandBits(random))};
}

// Results at the bottom of the range: subnormal, rounded to the smallest or to zero.
Pair nearTheSmallest(RandomSource &random, Operation operation)
{
    switch (operation) {
    case Operation::add:
    case Operation::subtract:
        // Biased exponents 0..2 give subnormals and the smallest normals, where sums and
        // differences stay tiny.
        return {randomExtended(random, 0, 2), randomExtended(random, 0, 2)};
    case Operation::multiply: {
        // With r drawn from -70..2, the product's biased exponent comes to about biasedA + biasedB
        // - bias = r, plus 1 on a significand carry. That runs from deep below the subnormal range
        // up to the smallest normals.
        const int biasedA = static_cast<int>(random.between(1, bias));
        const int biasedB = clampBiased(bias - biasedA + static_cast<int>(random.between(-70, 2)));
        return {withBiasedExponent(random, biasedA, significandBits(random)),
                withBiasedExponent(random, biasedB, significandBits(random))};
    }
    case Operation::divide:
        break;
    }
    // The quotient's biased exponent comes to about biasedA - biasedB + bias. After the drawn
    // offset of -2..70, that is 2 down to -70.
    const int biasedA = static_cast<int>(random.between(0, 80));
    const int biasedB = clampBiased(biasedA + bias + static_cast<int>(random.between(-2, 70)));
    return {withBiasedExponent(random, biasedA, significandBits(random)),
            withBiasedExponent(random, biasedB, significandBits(random))};
}

// Neighbours a few units apart: cancellation in differences, quotients near one.
Pair nearNeighbours(RandomSource &random, Operation)
{
    // The range includes 0, so some pairs are equal or exact negatives.
    const long units = random.between(-4, 4);
    if (random.chance(2)) {
        // The sign bit is cleared, so adding units steps through neighbouring non-negative
        // doubles.
        const std::uint64_t bits = random.bits() & ~(std::uint64_t(1) << 63);
        const double a = std::bit_cast<double>(bits);
        const double b = std::bit_cast<double>(bits + static_cast<std::uint64_t>(units));
        // Negating b half the time turns sums into differences, where neighbours cancel.
        return {fromDouble(a), fromDouble(random.chance(2) ? b : -b)};
    }
    const ExtendedOperand a = randomExtended(random, 1, largestFinite);
    ExtendedOperand b = a;
    // Adding units can clear the integer bit, for example all ones plus 1 wraps to 0. The check
    // then falls back to a's significand so that b stays normal.
    b.significand = a.significand + static_cast<std::uint64_t>(units);
    if ((b.significand & integerBit) == 0)
        b.significand = a.significand;
    b.negative = random.chance(2) ? a.negative : !a.negative;
    return {a, b};
}

// Numbers as they are typed: short decimals, read as doubles.
double typedNumber(RandomSource &random)
{
    // Powers of ten from 10^0 to 10^8.
    static const std::array<double, 9> scales{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    // A signed whole number of up to eight digits. Divided by a scale, it becomes a short decimal
    // such as 12345 / 100 = 123.45, rounded to the nearest double.
    const double whole = static_cast<double>(random.between(-99999999, 99999999));
    return whole / scales[static_cast<std::size_t>(random.between(0, scales.size() - 1))];
}

Pair typedNumbers(RandomSource &random, Operation)
{
    return {fromDouble(typedNumber(random)), fromDouble(typedNumber(random))};
}

// Results next to the half-way point between two doubles: a double and about half of its unit
// in the last place, or a factor about 1 + 2^-53.
Pair nearDoubleMidpoints(RandomSource &random, Operation operation)
{
    // a is random bits, so it can be special as well.
    const double a = randomDoubleBits(random);
    // near is 2^10 plus -2..2, that is 1022..1026.
    const std::uint64_t near =
        (std::uint64_t(1) << 10) + static_cast<std::uint64_t>(random.between(-2, 2));
    if (operation == Operation::multiply || operation == Operation::divide)
        return {fromDouble(a), fromParts(random.chance(2), integerBit + near, -63)};
    // The biased exponent field of the double a.
    const int exponent = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7FF);
    // The exponent of a's last place. Subnormals (field 0) share the last place of field 1.
    const int lastPlace = (exponent == 0 ? 1 : exponent) - 1023 - 52;
    // near * 2^(lastPlace-11) is about 2^10 * 2^-11 = half of a's last place, off by up to 2 in
    // 2^11.
    return {fromDouble(a), fromParts(random.chance(2), near, lastPlace - 11)};
}

} // namespace

const std::vector<OperandFamily> &operandFamilies()
{
    // The table is built once on first call and shared. Each entry pairs the name printed in
    // reports with a function pointer.
    static const std::vector<OperandFamily> families{
        {"random double bits", randomDoubles},
        {"special doubles", specialDoubles},
        {"random extended bits", randomExtendeds},
        {"extended and special", extendedAndSpecial},
        {"ties at the 64th bit", tiesAtTheLastBit},
        {"near the largest extended", nearTheLargest},
        {"near the smallest extended", nearTheSmallest},
        {"near neighbours", nearNeighbours},
        {"typed numbers", typedNumbers},
        {"near double midpoints", nearDoubleMidpoints},
    };
    return families;
}

std::string operandText(const ExtendedOperand &operand)
{
    // 80 bytes hold the longer of the two layouts: 16 hex digits plus either a %.17g value or a
    // sign and a decimal exponent.
    char text[80];
    // Doubles print their bits and 17 significant digits, which are enough to read back the same
    // double. Other operands print sign, hex significand and power of two, so a failure can be
    // rebuilt exactly.
    if (operand.isDouble)
        std::snprintf(text, sizeof text, "double 0x%016" PRIx64 " (%.17g)",
                      std::bit_cast<std::uint64_t>(operand.value), operand.value);
    else
        std::snprintf(text, sizeof text, "%c0x%016" PRIx64 " x 2^%d", operand.negative ? '-' : '+',
                      operand.significand, operand.exponent);
    return text;
}

} // namespace crosscheck
