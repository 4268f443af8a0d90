/*
 * Draws sample values for cross-checks in named families of doubles and of long doubles; each
 * family is a generator function listed in doubleFamilies or extendedFamilies. Most generators
 * write a decimal text at, just above or just below a rounding boundary, parse it to the nearest
 * value, move it a few places of its last bit and give it a random sign. The extended families
 * reuse the double ones through anyDouble, which keeps drawing until a family yields a finite
 * value. They also use typedNumber and calculatorResult, which model entries typed on the keys and
 * their sums, products and quotients.
 */
#include "value_samples.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace crosscheck {

namespace {

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double fromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Moves a non-negative finite double by `units` places, staying finite and non-negative.
double moveUnits(double magnitude, long units)
{
    // For a non-negative finite double, the bit pattern read as an integer grows with the value,
    // so adding units steps through neighbouring doubles: 1.0 plus one unit is 1 + 2^-52. The
    // result is clamped between +0 and DBL_MAX.
    const auto bits = static_cast<long long>(bitsOf(magnitude));
    const long long largest = static_cast<long long>(bitsOf(DBL_MAX));
    long long moved = bits + units;
    moved = moved < 0 ? 0 : (moved > largest ? largest : moved);
    return fromBits(static_cast<std::uint64_t>(moved));
}

long smallJitter(RandomSource &random)
{
    return random.between(-2, 2);
}

// Mostly a few units, sometimes far out, so that both the boundary and its surroundings count.
long spreadJitter(RandomSource &random)
{
    // The reach is a power of two from 1 to 2^40, so moves of a few units and moves of up to 2^40
    // units both occur.
    const long reach = 1L << random.between(0, 40);
    return random.between(-reach, reach);
}

double withSign(RandomSource &random, double magnitude)
{
    return random.chance(2) ? -magnitude : magnitude;
}

long double withSign(RandomSource &random, long double magnitude)
{
    return random.chance(2) ? -magnitude : magnitude;
}

double parse(const std::string &text)
{
    return std::strtod(text.c_str(), nullptr);
}

long double parseExtended(const std::string &text)
{
    return std::strtold(text.c_str(), nullptr);
}

std::string leadingDigits(RandomSource &random, long count)
{
    // The first digit is 1 to 9, so count is the number of significant digits.
    return std::string(1, static_cast<char>('1' + random.between(0, 8))) + random.digits(count - 1);
}

// An exponent mostly where calculator results live, sometimes anywhere a double reaches.
long decimalExponent(RandomSource &random)
{
    return random.chance(4) ? random.between(-330, 308) : random.between(-25, 25);
}

double fifteenDigits(RandomSource &random)
{
    // At the low end of the exponent range, such as 0.1e-330, strtod returns 0, and the jitter
    // then leaves +0 or one of the smallest subnormals.
    const std::string text =
        "0." + leadingDigits(random, 15) + "e" + std::to_string(decimalExponent(random));
    return withSign(random, moveUnits(parse(text), smallJitter(random)));
}

double halfAtSixteenthDigit(RandomSource &random)
{
    // Each tail starts at the 16th significant digit. A lone 5 is exactly halfway between two
    // 15-digit decimals, and the other tails sit just above or below that point. Random digits
    // appended to a tail push an exact half slightly above it unless they are all zero.
    static const std::array<const char *, 5> tails{"5", "50000001", "49999999", "4999", "5001"};
    std::string tail = tails[static_cast<std::size_t>(random.between(0, tails.size() - 1))];
    if (random.chance(2))
        tail += random.digits(random.between(1, 4));
    const std::string text =
        "0." + leadingDigits(random, 15) + tail + "e" + std::to_string(decimalExponent(random));
    return withSign(random, moveUnits(parse(text), smallJitter(random)));
}

// What users type, and what the keys make of it.
long double typedNumber(RandomSource &random)
{
    static const std::array<long double, 12> typed{
        12, 0.1, 0.2, 0.3, 1.0 / 3, 0.333, 123456.789, 1e-5, 1e300, 99.5, 7, 0.12121212};
    if (random.chance(3)) {
        std::string text = random.digits(random.between(1, 8));
        if (random.chance(2))
            text += "." + random.digits(random.between(1, 8));
        return static_cast<double>(parse(text));
    }
    // Table entries are rounded to double as well, so every typed value is a double widened to
    // long double.
    return static_cast<double>(typed[static_cast<std::size_t>(random.between(0, 11))]);
}

double calculatorResult(RandomSource &random)
{
    for (;;) {
        const long double a = typedNumber(random);
        const long double b = typedNumber(random);
        long double result = 0;
        switch (random.between(0, 2)) {
        case 0:
            result = a + b;
            break;
        case 1:
            result = a * b;
            break;
        default:
            if (b == 0)
                continue;
            result = a / b;
        }
        // The result is computed in long double and only then rounded to double. A zero divisor,
        // or a result past the double range such as 1e300 * 1e300, draws a new pair.
        const auto stored = static_cast<double>(result);
        if (std::isfinite(stored))
            return withSign(random, stored);
    }
}

double nearText(RandomSource &random, const char *const *texts, std::size_t count)
{
    // The centre is one of the listed texts parsed to a double; the spread jitter moves it up to
    // 2^40 units either way, clamped at +0 and DBL_MAX.
    const double centre = parse(texts[random.between(0, static_cast<long>(count) - 1)]);
    return withSign(random, moveUnits(centre, spreadJitter(random)));
}

// 0.0001 itself and the magnitudes whose 15-digit rounding reaches it.
double aroundTenThousandth(RandomSource &random)
{
    static const char *const texts[] = {"0.0001", "0.0000999999999999995", "0.00009999"};
    return nearText(random, texts, std::size(texts));
}

double aroundTenToFifteen(RandomSource &random)
{
    static const char *const texts[] = {"1e15", "999999999999999.5", "1000000000000005",
                                        "99999999999999.95"};
    return nearText(random, texts, std::size(texts));
}

double aroundTenToEighteen(RandomSource &random)
{
    static const char *const texts[] = {"1e18", "999999999999999500", "1e17"};
    return nearText(random, texts, std::size(texts));
}

double powerOfTenNeighbour(RandomSource &random)
{
    const std::string text = "1e" + std::to_string(random.between(-323, 308));
    // Shifting right by 20 limits the move to 2^20 units. The shift rounds toward minus infinity,
    // so 5 >> 20 is 0 while -5 >> 20 is -1.
    return withSign(random, moveUnits(parse(text), spreadJitter(random) >> 20));
}

double subnormal(RandomSource &random)
{
    // 52 random bits under a zero exponent field form a subnormal. Shifting right by up to 51
    // places spreads the draws over the subnormal range, and a zero becomes DBL_TRUE_MIN, so the
    // result is never zero.
    const std::uint64_t mantissa = random.bits() & ((std::uint64_t{1} << 52) - 1);
    const double value = fromBits(mantissa >> random.between(0, 51));
    return withSign(random, value == 0 ? DBL_TRUE_MIN : value);
}

double nearLargest(RandomSource &random)
{
    const long reach = 1L << random.between(0, 20);
    return withSign(random, moveUnits(DBL_MAX, -random.between(0, reach)));
}

double anyBits(RandomSource &random)
{
    // Any pattern can come out, NaNs and infinities included; anyDouble discards those.
    return fromBits(random.bits());
}

long double anyDouble(RandomSource &random)
{
    for (;;) {
        const auto &families = doubleFamilies();
        const auto &family = families[static_cast<std::size_t>(
            random.between(0, static_cast<long>(families.size()) - 1))];
        const double value = family.draw(random);
        if (std::isfinite(value))
            return value;
    }
}

// Moves a finite extended value by about `units` places of its last bit.
long double moveExtendedUnits(long double value, long units)
{
    if (value == 0 || units == 0)
        return value;
    // The step is one unit of the last bit of a 64-bit significand in the value's binade: for 1.0,
    // ilogb gives 0 and the step is 2^-63. Zero is returned first because ilogb has no binade for
    // it.
    const long double step = std::ldexp(1.0L, std::ilogb(value) - 63);
    return value + static_cast<long double>(units) * step;
}

long double differenceOfDoubles(RandomSource &random)
{
    const long double a = anyDouble(random);
    long double b = 0;
    switch (random.between(0, 2)) {
    case 0: // cancellation: b close to a
        // b is a double within 2^32 units of |a| and takes a's sign, so a - b cancels most of the
        // leading digits.
        b = moveUnits(std::fabs(static_cast<double>(a)), spreadJitter(random) >> 8);
        b = std::copysign(b, a);
        break;
    case 1:
        b = typedNumber(random);
        break;
    default:
        b = anyDouble(random);
    }
    return a - b;
}

long double typedDifference(RandomSource &random)
{
    return typedNumber(random) - static_cast<long double>(calculatorResult(random));
}

long double halfAtEighthDecimal(RandomSource &random)
{
    static const std::array<const char *, 4> tails{"5", "49999999999", "50000000001", "4999"};
    // The tail's first digit is the 8th decimal. For example, 12 with decimals 3456789 and tail 5
    // gives 12.34567895, halfway between two 7-decimal values.
    const std::string text = random.digits(random.between(1, 13)) + "." + random.digits(7) +
                             tails[static_cast<std::size_t>(random.between(0, tails.size() - 1))];
    return withSign(random, moveExtendedUnits(parseExtended(text), smallJitter(random)));
}

long double halfAtEighteenthDigit(RandomSource &random)
{
    // The tail is the 19th significant digit, exactly halfway or just below halfway between two
    // 18-digit decimals; exponents 11 to 20 put that many digits before the point.
    const std::string text = "0." + leadingDigits(random, 18) + (random.chance(2) ? "5" : "49999") +
                             "e" + std::to_string(random.between(11, 20));
    return withSign(random, moveExtendedUnits(parseExtended(text), smallJitter(random)));
}

long double aroundPatternLimits(RandomSource &random)
{
    static const std::array<const char *, 6> texts{
        "1e18", "999999999999999999.5", "1e17", "5e-8", "0.00000015", "99999999999.99999995"};
    const long double centre =
        parseExtended(texts[static_cast<std::size_t>(random.between(0, texts.size() - 1))]);
    return withSign(random, moveExtendedUnits(centre, spreadJitter(random)));
}

long double smallDifference(RandomSource &random)
{
    // bits() >> 11 leaves a 53-bit integer, so the magnitude is below 2^(53 + e) for the drawn
    // exponent e; at e = -80 that is below 2^-27.
    const long double value = std::ldexp(static_cast<long double>(random.bits() >> 11),
                                         static_cast<int>(random.between(-90, -53)));
    return withSign(random, value);
}

// Exact in binary and short in decimal: 0.00390625 = 2^-8 is a true tie at the eighth decimal.
long double binaryFraction(RandomSource &random)
{
    // The whole part is at most 2^40, and the fraction is m / 2^bits with m below 2^bits; for
    // example, bits 3 and m 5 give 0.625.
    const long double whole =
        static_cast<long double>(random.between(0, 1L << random.between(0, 40)));
    const int bits = static_cast<int>(random.between(1, 24));
    const long double part =
        std::ldexp(static_cast<long double>(random.between(0, (1L << bits) - 1)), -bits);
    return withSign(random, whole + part);
}

long double anyExtendedBits(RandomSource &random)
{
    // Taking the remainder by 0x7fff keeps the exponent field between 0 and 0x7ffe, leaving out
    // the all-ones field of infinities and NaNs.
    const std::uint64_t exponent = random.bits() % 0x7fff;
    std::uint64_t significand = random.bits();
    // The integer bit is set exactly for normal numbers: other encodings are not values.
    if (exponent == 0)
        significand &= ~(std::uint64_t{1} << 63);
    else
        significand |= std::uint64_t{1} << 63;
    // The encoding's value, built with ldexp so that it is the same where long double is wider
    // than the x87 format: a 64-bit significand and that exponent range fit there too.
    const int power = (exponent == 0 ? 1 : static_cast<int>(exponent)) - 16383 - 63;
    const long double magnitude = std::ldexp(static_cast<long double>(significand), power);
    return random.chance(2) ? -magnitude : magnitude;
}

} // namespace

const std::vector<DoubleFamily> &doubleFamilies()
{
    // anyDouble draws from this list, so a family added here also feeds the extended difference
    // families.
    static const std::vector<DoubleFamily> families{
        {"15 significant digits", fifteenDigits}, {"half at the 16th digit", halfAtSixteenthDigit},
        {"calculator results", calculatorResult}, {"around 0.0001", aroundTenThousandth},
        {"around 1E15", aroundTenToFifteen},      {"around 1E18", aroundTenToEighteen},
        {"powers of ten", powerOfTenNeighbour},   {"subnormals", subnormal},
        {"near the largest double", nearLargest}, {"random bits", anyBits},
    };
    return families;
}

const std::vector<ExtendedFamily> &extendedFamilies()
{
    static const std::vector<ExtendedFamily> families{
        {"differences of doubles", differenceOfDoubles},
        {"differences of typed numbers", typedDifference},
        {"half at the 8th decimal", halfAtEighthDecimal},
        {"half at the 18th digit", halfAtEighteenthDigit},
        {"around 1E17, 1E18 and 5E-8", aroundPatternLimits},
        {"below a ten-millionth", smallDifference},
        {"binary fractions", binaryFraction},
        {"random extended bits", anyExtendedBits},
    };
    return families;
}

} // namespace crosscheck
