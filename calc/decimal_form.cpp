/*
 * Turns eighteen significant digits into short decimal text. shortenDigits rounds them half up to
 * keep digits and drops trailing zeros. writeFixedNotation writes the result in positional
 * notation, where the value is 0.digits × 10^exponent.
 */
#include "decimal_form.h"

#include <algorithm>
#include <cstring>

namespace calc {

DecimalForm shortenDigits(const SignificantDigits &significant, int keep, bool negative)
{
    DecimalForm form{negative, significant.exponent, 0, {}};
    std::memcpy(form.digits, significant.digits, sizeof form.digits);
    int count = keep < 18 ? keep : 18;
    if (count < 0)
        count = 0;
    // With digits "12996…" and keep 4, digit '6' rounds up: the two 9s are passed over, '2'
    // becomes '3', and the count becomes 2, giving "13". With "9996…" and keep 3, the result is
    // "1" and the exponent rises by one.
    if (count < 18 && keep >= 0 && significant.digits[count] >= '5') {
        int at = count - 1;
        while (at >= 0 && form.digits[at] == '9')
            --at;
        if (at >= 0) {
            ++form.digits[at];
            count = at + 1;
        } else {
            form.digits[0] = '1';
            count = 1;
            ++form.exponent;
        }
    }
    while (count > 0 && form.digits[count - 1] == '0')
        --count;
    // If no digit is left, the result is zero, and the negative sign is cleared.
    if (count == 0)
        return DecimalForm{false, 0, 0, {}};
    form.count = count;
    return form;
}

char *writeFixedNotation(const DecimalForm &form, char separator, char *out)
{
    const int exponent = form.exponent;
    const int count = form.count;
    if (exponent >= 1) {
        const int whole = std::min(count, exponent);
        out = std::copy(form.digits, form.digits + whole, out);
        out = std::fill_n(out, exponent - whole, '0');
    } else {
        *out++ = '0';
    }
    // For digits "123", exponent 1 gives "1.23", exponent -2 gives "0.00123", and exponent 5 gives
    // "12300" with no separator.
    if (count > exponent) {
        *out++ = separator;
        if (exponent < 0)
            out = std::fill_n(out, -exponent, '0');
        const int first = std::max(exponent, 0);
        out = std::copy(form.digits + first, form.digits + count, out);
    }
    return out;
}

} // namespace calc
