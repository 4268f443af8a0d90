/*
 * Generates random input texts for a decimal reader, in eleven named families that textFamilies
 * lists. Several families pick a value of interest, such as a double, the tie between two doubles
 * or a range boundary, and take its exact decimal digits. nearExact then perturbs those digits
 * slightly, and layOut writes them in scientific, fixed or shifted form with random signs, spaces
 * and exponent spellings. Other families draw worked texts, formatter outputs or edited texts. All
 * randomness comes from the RandomSource passed down, and every text uses the separator given.
 */
#include "text_samples.h"

#include "exact_decimal.h"
#include "reference_formats.h"
#include "value_samples.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace crosscheck {

namespace {

// One of the worked texts, written with the separator in use.
template <std::size_t N>
std::string oneOf(RandomSource &random, const std::array<const char *, N> &texts, char separator)
{
    std::string text = texts[static_cast<std::size_t>(random.between(0, N - 1))];
    // The worked texts are written with '.', so each is turned to the separator under test.
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string zeros(long count)
{
    return std::string(static_cast<std::size_t>(count > 0 ? count : 0), '0');
}

std::string exponentText(RandomSource &random, long exponent)
{
    std::string text = random.chance(3) ? "e" : "E";
    if (exponent < 0)
        text += '-';
    else if (random.chance(3))
        text += '+';
    // Leading zeros in the exponent, as in "E+007", do not change its value.
    if (random.chance(6))
        text += zeros(random.between(1, 3));
    return text + std::to_string(std::labs(exponent));
}

std::string scientific(RandomSource &random, const std::string &digits, long exponent,
                       char separator)
{
    std::string text(1, digits[0]);
    // The digits stand for 0.digits × 10^exponent, so a single leading digit needs exponent - 1:
    // "25" at exponent 3 becomes "2.5E2". A one-digit mantissa sometimes still gets a bare
    // separator, as in "2.E2".
    if (digits.size() > 1 || random.chance(4))
        text += separator + digits.substr(1);
    return text + exponentText(random, exponent - 1);
}

std::string fixed(RandomSource &random, const std::string &digits, long exponent, char separator)
{
    const long length = static_cast<long>(digits.size());
    // At exponent ≤ 0 the separator comes first, then -exponent zeros: "25" at -1 gives ".025" or
    // "0.025". At exponent ≥ length zeros pad the digits and a separator may end them: "25" at 4
    // gives "2500" or "2500.". Otherwise the separator splits the digits.
    if (exponent <= 0)
        return (random.chance(3) ? "" : "0") + std::string(1, separator) + zeros(-exponent) +
               digits;
    if (exponent >= length)
        return digits + zeros(exponent - length) +
               (random.chance(4) ? std::string(1, separator) : "");
    const auto split = static_cast<std::size_t>(exponent);
    return digits.substr(0, split) + separator + digits.substr(split);
}

std::string shifted(RandomSource &random, const std::string &digits, long exponent, char separator)
{
    const long length = static_cast<long>(digits.size());
    const long point = random.between(0, length);
    std::string text = random.chance(4) ? zeros(random.between(1, 30)) : "";
    text += digits.substr(0, static_cast<std::size_t>(point));
    if (point < length || random.chance(4))
        text += separator + digits.substr(static_cast<std::size_t>(point));
    if (random.chance(4))
        text += zeros(random.between(1, 30));
    // The point sits after `point` digits, so the exponent drops by as much: "123" at exponent 2
    // (12.3) with point 1 gives "1.23E1". A power of 0 still sometimes gets an exponent.
    const long power = exponent - point;
    if (power != 0 || random.chance(2))
        text += exponentText(random, power);
    return text;
}

std::string spaces(RandomSource &random)
{
    return random.chance(6) ? std::string(static_cast<std::size_t>(random.between(1, 3)), ' ') : "";
}

// A finite double from the value families, as a positive magnitude.
double anyMagnitude(RandomSource &random)
{
    const auto &families = doubleFamilies();
    for (;;) {
        const auto &family =
            families[static_cast<std::size_t>(random.between(0, families.size() - 1))];
        const double value = std::fabs(family.draw(random));
        // Zero and non-finite draws are redrawn until a finite nonzero magnitude comes up.
        if (std::isfinite(value) && value != 0)
            return value;
    }
}

// The spacing of doubles at a positive magnitude.
long double unitAt(double magnitude)
{
    // ilogb gives the binary exponent, and a double's spacing is 2^(that - 52), but never below
    // 2^-1074, the spacing of subnormals.
    return std::ldexp(1.0L, std::max(std::ilogb(magnitude) - 52, -1074));
}

std::string incremented(std::string digits)
{
    // Decimal increment with carry: "199" becomes "200", and all 9s grow a digit, so "99" becomes
    // "100".
    auto i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0)
        return "1" + digits;
    ++digits[i - 1];
    return digits;
}

// A text at, just below or just above an exact decimal: all its digits, a few more, or cut.
std::string nearExact(RandomSource &random, ExactDecimal exact, bool negative, char separator)
{
    const long length = static_cast<long>(exact.digits.size());
    // Case 0 writes the exact digits. Case 1 appends zeros and a nonzero digit, landing just above
    // the value. Cases 2 and 3 cut the digits, landing at or below the value, and half the time
    // increment the cut, landing above it.
    switch (random.between(0, 3)) {
    case 0:
        break;
    case 1:
        exact.digits += zeros(random.between(0, 3)) + static_cast<char>('1' + random.between(0, 8));
        break;
    default: {
        // The cut keeps 1 to 4 digits fewer (at least one) or 15 to 25 digits, never more than
        // there are.
        const long kept = random.chance(2) ? std::max(1L, length - random.between(1, 4))
                                           : std::min(length, random.between(15, 25));
        exact.digits.resize(static_cast<std::size_t>(kept));
        if (random.chance(2)) {
            const std::string up = incremented(exact.digits);
            // A carry out of every digit adds a decade: 0.99 becomes 0.100 × 10^1, not 0.100.
            if (up.size() > exact.digits.size())
                ++exact.exponent;
            exact.digits = up;
        }
    }
    }
    // At least one digit is kept, since scientific reads digits[0].
    while (exact.digits.size() > 1 && exact.digits.back() == '0')
        exact.digits.pop_back();
    return layOut(random, exact.digits, exact.exponent, negative, separator);
}

std::string typed(RandomSource &random, char separator)
{
    static const std::array<const char *, 14> texts{"12",   " 12 ",   "+12", "12.", "-1.5",
                                                    ".5",   ".",      "-0",  "-.",  "1e3",
                                                    "1E+3", "2.5E-3", "1e",  "1E15"};
    if (random.chance(3)) {
        return oneOf(random, texts, separator);
    }
    // An empty integer part always gets a separator, so the mantissa is never missing, though it
    // may be a bare separator.
    std::string text = random.digits(random.between(0, 10));
    if (text.empty() || random.chance(2))
        text += separator + random.digits(random.between(0, 10));
    if (random.chance(5))
        text += exponentText(random, random.between(-20, 20));
    return (random.chance(5) ? "-" : "") + text;
}

std::string formatted(RandomSource &random, char separator)
{
    // Half the texts are pattern-format results of extended values and the rest general-format
    // results of signed doubles, so formatter output is read back.
    if (random.chance(2)) {
        const auto &families = extendedFamilies();
        const auto &family =
            families[static_cast<std::size_t>(random.between(0, families.size() - 1))];
        return referencePattern(family.draw(random), separator);
    }
    const double value = anyMagnitude(random);
    return referenceGeneral(random.chance(2) ? -value : value, separator);
}

std::string halfway(RandomSource &random, char separator)
{
    const double value = anyMagnitude(random);
    // The double plus half its spacing is the tie between it and the next double up. It needs one
    // bit more than a double, so it is held in long double.
    const long double midpoint = value + unitAt(value) / 2;
    return nearExact(random, exactDecimal(midpoint), random.chance(2), separator);
}

std::string nearDouble(RandomSource &random, char separator)
{
    return nearExact(random, exactDecimal(anyMagnitude(random)), random.chance(2), separator);
}

std::string randomDigits(RandomSource &random, char separator)
{
    const std::string digits = std::string(1, static_cast<char>('1' + random.between(0, 8))) +
                               random.digits(random.between(0, 39));
    return layOut(random, digits, random.between(-420, 420), random.chance(2), separator);
}

std::string longDigits(RandomSource &random, char separator)
{
    const std::string digits = std::string(1, static_cast<char>('1' + random.between(0, 8))) +
                               random.digits(random.between(40, 800));
    return layOut(random, digits, random.between(-330, 310), random.chance(2), separator);
}

std::string nearOverflow(RandomSource &random, char separator)
{
    static const std::array<const char *, 5> short_{"1.79769313486232E308",
                                                    "1.7976931348623157E308",
                                                    "1.7976931348623158E308", "1E400", "1.1E4932"};
    if (random.chance(4)) {
        return oneOf(random, short_, separator);
    }
    // The largest double, and the tie between it and 2^1024.
    const long double largest = DBL_MAX;
    // DBL_MAX is 2^1024 - 2^971, so adding 2^970 gives 2^1024 - 2^970, the overflow boundary of
    // nearest rounding.
    const long double boundary = largest + std::ldexp(1.0L, 970);
    return nearExact(random, exactDecimal(random.chance(2) ? largest : boundary), random.chance(2),
                     separator);
}

std::string nearZero(RandomSource &random, char separator)
{
    static const std::array<const char *, 5> short_{"1e-320", "1E-500", "1E-4999", "4.9E-324",
                                                    "2.4703282292062328E-324"};
    if (random.chance(4)) {
        return oneOf(random, short_, separator);
    }
    // Halfway between 0 and the smallest subnormal, and around the smallest normal double.
    const std::array<long double, 3> centres{std::ldexp(1.0L, -1075), std::ldexp(3.0L, -1075),
                                             static_cast<long double>(DBL_MIN)};
    return nearExact(random, exactDecimal(centres[static_cast<std::size_t>(random.between(0, 2))]),
                     random.chance(2), separator);
}

// Exponents around 500, where the reader stops taking digits, and mantissas far from 1 that
// bring big exponents back into range.
std::string largeExponents(RandomSource &random, char separator)
{
    // The "0" and separator prefix survives only in the first branch, giving 0.000…ddd. The second
    // branch replaces it with ddd000….
    std::string mantissa = random.chance(2) ? "0" + std::string(1, separator) : "";
    const long shift = random.between(0, 600);
    if (random.chance(2))
        mantissa += zeros(shift) + random.digits(random.between(1, 5));
    else
        mantissa = random.digits(random.between(1, 5)) + zeros(shift);
    // The four-digit exponents test the stop at 500: 4990 to 4999 are taken in full, while from
    // 5000 on the reader stops at 500 with a digit left over.
    const long exponent = random.chance(2) ? random.between(480, 520) : random.between(4990, 5010);
    return mantissa + exponentText(random, random.chance(2) ? -exponent : exponent);
}

std::string nearExtendedRange(RandomSource &random, char separator)
{
    const long double largest = LDBL_MAX;
    ExactDecimal exact = exactDecimal(largest);
    // Cutting the exact digits of LDBL_MAX to 1–25 digits gives a text at or below it, and
    // incrementing the cut gives one above.
    exact.digits.resize(static_cast<std::size_t>(random.between(1, 25)));
    if (random.chance(2))
        exact.digits = incremented(exact.digits);
    return layOut(random, exact.digits, exact.exponent, random.chance(2), separator);
}

std::string notNumber(RandomSource &random, char separator)
{
    static const std::array<char, 16> bytes{' ', '+', '-', 'E',    'e',    '.',  ',', '\t',
                                            'x', '0', '5', '\x82', '\x4f', '\0', 'I', 'N'};
    std::string text =
        random.chance(2) ? typed(random, separator) : randomDigits(random, separator);
    const long edits = random.between(1, 2);
    for (long i = 0; i < edits; ++i) {
        // `at` may equal the text size: an insert then appends, while erase and replace do
        // nothing.
        const auto at = static_cast<std::size_t>(random.between(0, static_cast<long>(text.size())));
        const char byte = bytes[static_cast<std::size_t>(random.between(0, bytes.size() - 1))];
        switch (random.between(0, 2)) {
        case 0:
            text.insert(at, 1, byte);
            break;
        case 1:
            if (at < text.size())
                text.erase(at, 1);
            break;
        default:
            if (at < text.size())
                text[at] = byte;
        }
    }
    return text;
}

} // namespace

std::string layOut(RandomSource &random, const std::string &digits, long exponent, bool negative,
                   char separator)
{
    std::string body;
    switch (random.between(0, 2)) {
    case 0:
        body = scientific(random, digits, exponent, separator);
        break;
    case 1:
        // Fixed form is used only for exponents inside (-40, 40), keeping the padding zeros short.
        body = exponent > -40 && exponent < 40 ? fixed(random, digits, exponent, separator)
                                               : scientific(random, digits, exponent, separator);
        break;
    default:
        body = shifted(random, digits, exponent, separator);
    }
    // A minus is written only for negative texts, and positive ones sometimes carry an explicit
    // '+'. Spaces may surround the whole text.
    const std::string sign = negative ? "-" : (random.chance(6) ? "+" : "");
    return spaces(random) + sign + body + spaces(random);
}

const std::vector<TextFamily> &textFamilies()
{
    // The family table is built once, on the first call, and shared by all later calls.
    static const std::vector<TextFamily> families{
        {"typed texts", typed},
        {"formatted results", formatted},
        {"halfway between doubles", halfway},
        {"near doubles", nearDouble},
        {"random digits", randomDigits},
        {"long digit strings", longDigits},
        {"near the overflow boundary", nearOverflow},
        {"near zero", nearZero},
        {"large exponents", largeExponents},
        {"near the extended range", nearExtendedRange},
        {"not numbers", notNumber},
    };
    return families;
}

} // namespace crosscheck
