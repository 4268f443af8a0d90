// Feeds bytes to the reader and, taken as the bits of a double and of an extended value, to
// both number formats. Beyond "nothing crashes": each text a format writes reads back, and
// to the value rounded as the format promises, which glibc's correctly rounded printf and
// strtod work out here on their own. Input: one option byte (bit 0 picks "," as the decimal
// separator), then the payload.
#include "calc/number_text.h"
#include "long_double_extended.h"
#include "rtl/exceptions.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, const std::string &text)
{
    std::fprintf(stderr, "%s: \"", what);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f)
            std::fputc(byte, stderr);
        else
            std::fprintf(stderr, "\\x%02x", byte);
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

enum class Kind {
    number,
    overflow,
    notANumber,
};

struct Reading {
    Kind kind;
    double value;
};

Reading readBack(const std::string &text, char separator)
{
    try {
        const double value = calc::textToNumber(text, separator);
        if (!std::isfinite(value))
            fail("the reader gave a value that is not finite", text);
        return {Kind::number, value};
    } catch (const rtl::EConvertError &error) {
        const std::string pattern = rtl::messages::invalidFloat;
        if (error.Message() != "'" + text + pattern.substr(3))
            fail("the message does not quote the text", text);
        return {Kind::notANumber, 0};
    } catch (const rtl::EOverflow &) {
        return {Kind::overflow, 0};
    }
}

// strtod's reading, when it takes the whole text but trailing spaces.
bool libraryRead(const std::string &text, char separator, double &value)
{
    std::string pointed = text;
    for (auto &c : pointed)
        if (c == separator)
            c = '.';
    const char *start = pointed.c_str();
    char *end = nullptr;
    value = std::strtod(start, &end);
    if (end == start)
        return false;
    const std::size_t rest = pointed.find_first_not_of(' ', static_cast<std::size_t>(end - start));
    return rest == std::string::npos;
}

// Agrees with strtod, which rounds to nearest on the exact value and overflows where the
// nearest double is out of range.
void expectValue(const std::string &text, const Reading &reading, double expected)
{
    if (std::isinf(expected)) {
        if (reading.kind != Kind::overflow)
            fail("should overflow", text);
    } else if (reading.kind != Kind::number || !sameBits(reading.value, expected)) {
        fail("reads back to another value", text);
    }
}

// A decimal form of at most n digits of a non-zero finite magnitude: 18 digits to nearest, ties
// to even, then half up on those digits. Gives a text for strtod, and the exponent X of
// 0.d1d2... x 10^X; "0" when no digit is left.
struct Form {
    std::string text;
    int exponent;
    bool zero;
};

Form decimalForm(long double magnitude, int n)
{
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.17Le", magnitude);
    std::string digits = std::string(1, printed[0]) + std::string(printed + 2, 17);
    int exponent = std::atoi(printed + 20) + 1;
    if (n < 18) {
        const bool up = n >= 0 && digits[static_cast<std::size_t>(n)] >= '5';
        digits.resize(static_cast<std::size_t>(n > 0 ? n : 0));
        if (up) {
            auto i = digits.size();
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                ++exponent;
            } else {
                ++digits[i - 1];
            }
        }
    }
    if (digits.find_first_not_of('0') == std::string::npos)
        return {"0", 0, true};
    return {"0." + digits + "e" + std::to_string(exponent), exponent, false};
}

double signedValue(const Form &form, bool negative)
{
    const double magnitude = std::strtod(form.text.c_str(), nullptr);
    return negative ? -magnitude : magnitude;
}

void checkNonFinite(long double value, const std::string &text, char separator)
{
    const char *expected = std::isnan(value) ? "NAN" : (std::signbit(value) ? "-INF" : "INF");
    if (text != expected)
        fail("a value that is not finite is written otherwise", text);
    if (readBack(text, separator).kind != Kind::notANumber)
        fail("the reader takes a text that is no number", text);
}

void checkGeneral(long double value, char separator)
{
    const std::string text = calc::formatGeneral(toExtended(value), separator);
    if (!std::isfinite(value))
        return checkNonFinite(value, text, separator);
    const Reading reading = readBack(text, separator);
    if (reading.kind == Kind::notANumber)
        fail("a general-format text does not read back", text);
    const double expected =
        value == 0 ? 0.0 : signedValue(decimalForm(std::fabs(value), 15), std::signbit(value));
    expectValue(text, reading, expected);
    double library = 0;
    if (!libraryRead(text, separator, library) || !sameBits(library, expected))
        fail("a general-format text holds another value", text);
}

void checkPattern(long double value, char separator)
{
    const std::string text = calc::formatPattern(toExtended(value), separator);
    if (!std::isfinite(value))
        return checkNonFinite(value, text, separator);
    if (text == "-0")
        fail("a zero is written with a sign", text);
    const auto point = text.find(separator);
    if (point != std::string::npos && text.find('E') == std::string::npos) {
        const std::size_t decimals = text.size() - point - 1;
        if (decimals == 0 || decimals > 7 || text.back() == '0')
            fail("a pattern text has more decimals than it may", text);
    }
    const Reading reading = readBack(text, separator);
    if (reading.kind == Kind::notANumber)
        fail("a pattern-format text does not read back", text);
    double expected = 0;
    if (value != 0) {
        const long double magnitude = std::fabs(value);
        const int exponent = decimalForm(magnitude, 18).exponent;
        Form form = decimalForm(magnitude, exponent + 7 < 18 ? exponent + 7 : 18);
        if (!form.zero && form.exponent > 18)
            form = decimalForm(magnitude, 15);
        expected = form.zero ? 0.0 : signedValue(form, std::signbit(value));
    }
    expectValue(text, reading, expected);
}

void checkReader(const std::string &text, char separator)
{
    const Reading reading = readBack(text, separator);
    if (reading.kind == Kind::notANumber)
        return;
    double library = 0;
    if (libraryRead(text, separator, library))
        expectValue(text, reading, library);
}

// Encodings of the x87 format that are values: the integer bit set exactly when the exponent is
// not zero. The others (pseudo-denormals, unnormals, pseudo-infinities) are no extended values
// and cannot reach the formats.
bool isCanonical(const std::uint8_t *bytes)
{
    const bool integerBit = (bytes[7] & 0x80) != 0;
    const unsigned exponent = (bytes[9] & 0x7fu) << 8 | bytes[8];
    return integerBit == (exponent != 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = (data[0] & 1) != 0 ? ',' : '.';
    const std::uint8_t *payload = data + 1;
    const std::size_t length = size - 1;

    checkReader(std::string(reinterpret_cast<const char *>(payload), length), separator);
    if (length >= sizeof(double)) {
        double value;
        std::memcpy(&value, payload, sizeof value);
        checkGeneral(value, separator);
    }
    if (length >= 10) {
        long double value = 0;
        std::memcpy(&value, payload, 10);
        if (isCanonical(payload)) {
            checkPattern(value, separator);
            checkGeneral(value, separator);
        }
    }
    return 0;
}
