#include "number_text.h"
#include "rtl/exceptions.h"
#include "rtl/extended.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace calc {
namespace {

bool isDigit(char c)
{
    return static_cast<unsigned char>(c - '0') < 10;
}

[[noreturn]] [[gnu::cold]] void notANumber(const rtl::AnsiString &text)
{
    throw rtl::EConvertError(rtl::insertArgument(rtl::messages::invalidFloat, text));
}

// Where the parts of a text that reads as a number lie.
struct NumberText {
    const char *mantissa;    // after the sign
    const char *wholeEnd;    // the separator, or the end of the mantissa when there is none
    const char *mantissaEnd; // the exponent letter, trailing spaces or the end
    const char *numberEnd;   // after the exponent's last digit, or mantissaEnd when it has none
    int exponent;
    bool negative;
    bool hasSeparator;
};

bool scan(const char *at, const char *end, char separator, NumberText &number)
{
    while (at != end && *at == ' ')
        ++at;
    number.negative = false;
    if (at != end && (*at == '+' || *at == '-')) {
        number.negative = *at == '-';
        ++at;
    }
    number.mantissa = at;
    while (at != end && isDigit(*at))
        ++at;
    number.wholeEnd = at;
    number.hasSeparator = at != end && *at == separator;
    if (number.hasSeparator) {
        ++at;
        while (at != end && isDigit(*at))
            ++at;
    }
    number.mantissaEnd = at;
    if (at == number.mantissa)
        return false;

    number.exponent = 0;
    number.numberEnd = at;
    if (at != end && (*at == 'E' || *at == 'e')) {
        ++at;
        bool negativeExponent = false;
        if (at != end && (*at == '+' || *at == '-')) {
            negativeExponent = *at == '-';
            ++at;
        }
        // Digits are taken only while the exponent is below 500: "1E-5000" keeps its last "0"
        // over, and is no number.
        int magnitude = 0;
        const char *digits = at;
        while (at != end && isDigit(*at) && magnitude < 500) {
            magnitude = magnitude * 10 + (*at - '0');
            ++at;
        }
        number.exponent = negativeExponent ? -magnitude : magnitude;
        // Without digits the exponent is 0, and the standard reader is not shown the letter.
        if (at != digits)
            number.numberEnd = at;
    }
    while (at != end && *at == ' ')
        ++at;
    return at == end;
}

// The power of ten of the leading significant digit: the value lies in [10^p, 10^(p+1)).
// Only for a value that is not zero.
std::int64_t leadingPower(const NumberText &number)
{
    for (const char *at = number.mantissa; at != number.wholeEnd; ++at)
        if (*at != '0')
            return number.exponent + (number.wholeEnd - at) - 1;
    if (!number.hasSeparator)
        return number.exponent;
    const char *fraction = number.wholeEnd + 1;
    for (const char *at = fraction; at != number.mantissaEnd; ++at)
        if (*at != '0')
            return number.exponent - (at - fraction) - 1;
    return number.exponent;
}

// The number in the form the standard reader takes: "." as the separator, no sign. Only a text
// read with another separator is copied.
class StandardText {
public:
    StandardText(const NumberText &number, char separator)
    {
        if (separator == '.' || !number.hasSeparator) {
            begin_ = number.mantissa;
            end_ = number.numberEnd;
            return;
        }
        const std::size_t length = static_cast<std::size_t>(number.numberEnd - number.mantissa);
        char *copy = buffer_;
        if (length > sizeof buffer_) {
            longText_.resize(length);
            copy = longText_.data();
        }
        std::copy(number.mantissa, number.numberEnd, copy);
        copy[number.wholeEnd - number.mantissa] = '.';
        begin_ = copy;
        end_ = copy + length;
    }
    StandardText(const StandardText &) = delete;
    StandardText &operator=(const StandardText &) = delete;

    const char *begin() const { return begin_; }
    const char *end() const { return end_; }

private:
    const char *begin_;
    const char *end_;
    char buffer_[128];
    std::string longText_;
};

// The extended range ends where a value would round to infinity as an extended.
bool beyondExtendedRange(const NumberText &number, const StandardText &standard)
{
    const std::int64_t power = leadingPower(number);
    if (power < 4932)
        return false;
    if (power > 4932)
        return true;
    return rtl::roundsBeyondExtendedRange(std::string_view(
        standard.begin(), static_cast<std::size_t>(standard.end() - standard.begin())));
}

} // namespace

double textToNumber(const rtl::AnsiString &text, char separator)
{
    NumberText number;
    if (!scan(text.data(), text.data() + text.size(), separator, number))
        notANumber(text);
    // "." and "-." are mantissas without digits, which the standard reader refuses.
    if (number.mantissaEnd - number.mantissa == 1 && number.hasSeparator)
        return number.negative ? -0.0 : 0.0;

    // The standard reader gives the double nearest the exact value of all the digits, and
    // flags a value that a double cannot hold; only then does the extended range matter.
    const StandardText standard(number, separator);
    double value;
    const std::from_chars_result read = std::from_chars(standard.begin(), standard.end(), value);
    if (read.ec == std::errc::result_out_of_range) {
        if (leadingPower(number) < 0)
            value = 0.0;
        else if (beyondExtendedRange(number, standard))
            notANumber(text);
        else
            throw rtl::EOverflow();
    } else if (read.ec != std::errc() || read.ptr != standard.end()) {
        notANumber(text); // never: the scan has accepted only what the reader takes
    }
    return number.negative ? -value : value;
}

} // namespace calc
