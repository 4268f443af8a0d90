/*
 * Builds the texts two output formats should give for a value, starting from its exact 18-digit
 * decimal rounding: a general format with 15 significant digits and a pattern format with 7
 * fraction digits. keepDigits cuts and rounds the digit string, then a layout places the
 * separator, padding zeros and any exponent. The reference entry points screen out NaN, infinities
 * and zero before any rounding. lastDigitNote replays a layout on neighbouring roundings to
 * explain a mismatch.
 */
#include "reference_formats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace crosscheck {

DecimalForm keepDigits(const EighteenDigits &rounded, int n)
{
    DecimalForm form{rounded.digits, rounded.exponent};
    // assign(count, '1') rather than assigning a literal, which GCC 12 at -O3 (the plain
    // Release build) takes for an overlapping copy (-Wrestrict).
    if (n <= 0) {
        // With n == 0 the only question is whether the value reaches half a unit of 10^exponent:
        // digits "512…" at exponent 3 (512) become "1" at exponent 4, that is 1000. A negative n,
        // or a first digit below 5, leaves no digit and so zero.
        form.digits.assign(n == 0 && rounded.digits[0] >= '5' ? 1 : 0, '1');
        ++form.exponent;
    } else if (n < 18) {
        const bool up = rounded.digits[static_cast<std::size_t>(n)] >= '5';
        form.digits.resize(static_cast<std::size_t>(n));
        if (up) {
            auto i = form.digits.size();
            // Carry: trailing 9s turn to 0, and if every kept digit was 9, as when "9999" rounds
            // up, the form becomes "1" one decade higher.
            while (i > 0 && form.digits[i - 1] == '9')
                form.digits[--i] = '0';
            if (i == 0) {
                form.digits.assign(1, '1');
                ++form.exponent;
            } else {
                ++form.digits[i - 1];
            }
        }
    }
    while (!form.digits.empty() && form.digits.back() == '0')
        form.digits.pop_back();
    // A zero form always carries exponent 0, whatever the rounding's exponent was.
    if (form.isZero())
        form.exponent = 0;
    return form;
}

namespace {

std::string zeros(int count)
{
    return std::string(static_cast<std::size_t>(std::max(count, 0)), '0');
}

std::string generalLayout(bool negative, const DecimalForm &form, char separator)
{
    if (form.isZero())
        return "0";
    const std::string &d = form.digits;
    const int k = static_cast<int>(d.size());
    const int x = form.exponent;
    std::string text = negative ? "-" : "";
    // Fixed notation covers exponents -3 to 15: digits "15" give "150" at x = 3, "1.5" at x = 1
    // and "0.00015" at x = -3. Outside that range the text is scientific with exponent x - 1, e.g.
    // "1.5E15" at x = 16.
    if (x >= -3 && x <= 15) {
        if (x >= 1) {
            text += d.substr(0, static_cast<std::size_t>(std::min(k, x))) + zeros(x - k);
            if (k > x)
                text += separator + d.substr(static_cast<std::size_t>(x));
        } else {
            text += std::string("0") + separator + zeros(-x) + d;
        }
        return text;
    }
    text += d[0];
    if (k > 1)
        text += separator + d.substr(1);
    text += 'E';
    if (x - 1 < 0)
        text += '-';
    text += std::to_string(std::abs(x - 1));
    return text;
}

std::string nonFiniteText(long double value)
{
    if (std::isnan(value))
        return "NAN";
    return std::signbit(value) ? "-INF" : "INF";
}

} // namespace

std::string generalFromDigits(bool negative, const EighteenDigits &rounded, char separator)
{
    return generalLayout(negative, keepDigits(rounded, 15), separator);
}

std::string patternFromDigits(bool negative, const EighteenDigits &rounded, char separator)
{
    // Keeping exponent + 7 digits leaves exactly 7 places after the point, capped at the 18 the
    // rounding has: 0.12345678 (exponent 0) keeps "1234568", and a value below 0.00000005 keeps
    // none and prints "0".
    const DecimalForm form = keepDigits(rounded, std::min(18, rounded.exponent + 7));
    if (form.isZero())
        return "0";
    // Past 18 integer digits the pattern falls back to the general layout.
    if (form.exponent > 18)
        return generalFromDigits(negative, rounded, separator);
    const std::string &d = form.digits;
    const int k = static_cast<int>(d.size());
    const int x = form.exponent;
    std::string text = negative ? "-" : "";
    // At x ≤ 0 a lone "0" leads, then the separator, -x zeros and all kept digits: 0.0012345678 (x
    // = -2) keeps 5 digits and gives "0.0012346". At x ≥ 1 any fraction digits start at d[x].
    if (x >= 1)
        text += d.substr(0, static_cast<std::size_t>(std::min(k, x))) + zeros(x - k);
    else
        text += '0';
    if (k > x)
        text += separator + zeros(-x) + d.substr(static_cast<std::size_t>(std::max(x, 0)));
    return text;
}

std::string referenceGeneral(long double value, char separator)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0)
        return "0";
    return generalFromDigits(std::signbit(value), roundToEighteenDigits(std::fabs(value)),
                             separator);
}

std::string referencePattern(long double value, char separator)
{
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (value == 0)
        return "0";
    return patternFromDigits(std::signbit(value), roundToEighteenDigits(std::fabs(value)),
                             separator);
}

std::string lastDigitNote(long double value, const std::string &got, char separator, Layout layout)
{
    if (!std::isfinite(value) || value == 0)
        return "";
    const EighteenDigits exact = roundToEighteenDigits(std::fabs(value));
    // Both neighbours of the rounding, one unit down and one up in the 18th digit, are laid out
    // and compared with `got`.
    for (const int units : {-1, 1}) {
        const EighteenDigits off = shiftLastDigit(exact, units);
        if (layout(std::signbit(value), off, separator) == got)
            return "the 18th digit one unit off: 0." + off.digits + "E" +
                   std::to_string(off.exponent);
    }
    return "";
}

} // namespace crosscheck
