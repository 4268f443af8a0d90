/*
 * Pins calc::textToNumber with the point separator: which text reads as which double, bit for bit,
 * and which texts raise rtl::EConvertError or rtl::EOverflow. The reader takes leading and
 * trailing spaces, an optional sign, digits with at most one point, and an exponent whose digits
 * may be absent. It rounds the exact decimal value once to the nearest double. Values beyond
 * double but within the extended range overflow, values beyond extended are no number, and values
 * too small become a zero of the text's sign.
 */
#include "calc/number_text.h"
#include "raw_values.h"
#include "rtl/ansi_string.h"
#include "rtl/exceptions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

namespace {

struct Case {
    std::string text;
    double value;
};

// Bit for bit, so that -0 differs from 0.
void expectValues(std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        // Set first so a throwing read still leaves a defined value for the comparison.
        double read = 0;
        EXPECT_NO_THROW(read = calc::textToNumber(c.text, '.')) << "'" << c.text << "'";
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(c.value))
            << "'" << c.text << "' read as " << read;
    }
}

void expectNotNumbers(std::initializer_list<std::string> texts)
{
    for (const std::string &text : texts)
        EXPECT_THROW(calc::textToNumber(text, '.'), rtl::EConvertError) << "'" << text << "'";
}

void expectOverflows(std::initializer_list<std::string> texts)
{
    for (const std::string &text : texts)
        EXPECT_THROW(calc::textToNumber(text, '.'), rtl::EOverflow) << "'" << text << "'";
}

std::string zeros(std::size_t count)
{
    return std::string(count, '0');
}

TEST(TextToNumber, SpacesSignAndSeparator)
{
    // Only spaces are trimmed, not tabs (see NotANumber). A lone point reads as zero, and a minus
    // keeps the sign of a zero result.
    expectValues({
        {"12", 12},
        {" 12 ", 12},
        {"   12", 12},
        {"+12", 12},
        {"12.", 12},
        {"-1.5", -1.5},
        {".5", 0.5},
        {"-.5", -0.5},
        {"007", 7},
        {".", 0},
        {"-0", -0.0},
        {"-.", -0.0},
        {"-0.000", -0.0},
        {"+0", 0},
    });
}

TEST(TextToNumber, Exponent)
{
    // An exponent letter with no digits, with or without a sign, adds nothing, and leading zeros
    // in the exponent do not count.
    expectValues({
        {"1e3", 1000},
        {"1E+3", 1000},
        {"1000", 1000},
        {"2.5E-3", 0.0025},
        {"1e", 1},
        {"1E+", 1},
        {"1E-", 1},
        {"1e ", 1},
        {".e5", 0},
        {".E", 0},
        {"-.e+", -0.0},
        {"1E15", 1e15},
        {"1E0000000000000000000000000000003", 1000},
    });
}

TEST(TextToNumber, NearestDoubleOfTheExactValue)
{
    // 1.7976931348623158079E308 lies just below the midpoint above the largest double and so
    // rounds down to it. 1.797693134862315808E308, just above, overflows (see
    // BeyondTheLargestDouble).
    expectValues({
        {"0.1", 0.1},
        {"1.000000000000145", 1.000000000000145},
        {"123456789012.345672607421875", 123456789012.345672607421875},
        // 1 + 2^-53 exactly: a tie, to even.
        {"1.00000000000000011102230246251565404236316680908203125", 1.0},
        {"1.000000000000000111022302462515654042363166809082031250000000001",
         doubleFromBits(0x3FF0'0000'0000'0001)},
        // 1 + 2^-53 + 2^-80: through extended it would become the tie above and go down.
        {"1.00000000000000011102230328969626659539084168049072331996285356581211090087890625",
         doubleFromBits(0x3FF0'0000'0000'0001)},
        {"4.94065645841247E-324", smallestSubnormal},
        {"1.7976931348623157E308", largestDouble},
        {"1.7976931348623158079E308", largestDouble},
        {"-1.7976931348623158079E308", -largestDouble},
        {"1.79769313486231E308", 1.79769313486231E308},
    });
}

TEST(TextToNumber, EveryDigitCounts)
{
    // Every digit is kept whatever the count: 400 zeros against an exponent of -400 still give
    // exactly 1. 0.1 followed by 1000 nines lies far within half a step of 0.2.
    expectValues({
        {"1" + zeros(400) + "E-400", 1},
        {"0." + zeros(400) + "1E401", 1},
        {"0." + zeros(5000) + "1E4999", 0.01},
        {"1" + zeros(5000) + "E-4999", 10},
        {"0.1" + std::string(1000, '9'), 0.2},
        {"1" + zeros(300), 1e300},
    });
}

TEST(TextToNumber, BelowTheRanges)
{
    // Below the smallest subnormal the result still rounds. 2.5E-324 is above half of it, about
    // 2.47E-324, and rounds up to it, while 2.4E-324 gives zero. Underflow never throws.
    expectValues({
        {"1e-320", 1e-320},
        {"2.5E-324", smallestSubnormal},
        {"2.4E-324", 0},
        {"1E-500", 0},
        {"-1E-500", -0.0},
        {"1E-4999", 0},
        {"0.0001E-4999", 0},
        {"1E-400", 0},
    });
}

TEST(TextToNumber, BeyondTheLargestDouble)
{
    // Anything past the largest double that an extended still holds raises EOverflow. 0.0001E4936
    // counts as 1E4932, since the digits' own position is weighed with the exponent.
    expectOverflows({
        "1E400",
        "-1E400",
        "1.79769313486232E308", // what the general format writes for the largest double
        "1.797693134862315808E308",
        "1E309",
        "1.1E4932",
        "-1.1E4932",
        "1" + zeros(4932),
        // Just below where an extended would round to infinity.
        "1.189731495357231765E4932",
        "0.0001E4936",
        "0.0" + zeros(100) + "1E4999",
    });
}

TEST(TextToNumber, BeyondTheExtendedRangeIsNoNumber)
{
    // Past the point where an extended rounds to infinity the text is not a number, EConvertError
    // rather than EOverflow. "12" followed by 4931 zeros is 1.2E4932.
    expectNotNumbers({
        "1.2E4932",
        "-1.2E4932",
        "1E4999",
        "1E4933",
        // Just above where an extended rounds to infinity.
        "1.1897314953572317651E4932",
        "1" + zeros(4933),
        "12" + zeros(4931),
    });
}

TEST(TextToNumber, ExponentDigitsStopAtFiveHundred)
{
    // An exponent of 5000 or more in magnitude is refused whatever the digits, even 0E5000. E4999
    // and E-4999 read in EveryDigitCounts.
    expectNotNumbers({"1E-5000", "1E5000", "1E-50000", "0E5000", "1E0500000", "1E-5001"});
    expectValues({{"1E-499", 0}, {"1E-4990", 0}, {"1E-0499", 0}, {"1E-000000000499", 0}});
}

TEST(TextToNumber, NotANumber)
{
    // Refused: tabs, a space after the sign or in the exponent, a comma while the point is in
    // force, hexadecimal, words and full-width digits. A NUL byte inside the text is refused too,
    // so the reader goes by the whole string length.
    expectNotNumbers({
        "",
        " ",
        "+",
        "-",
        "+ 1",
        "- 5",
        "++1",
        "+-1",
        "1,000",
        "1 000",
        "1.2.3",
        "..",
        "E5",
        "e",
        "1E5E5",
        "1E++5",
        "1E--5",
        "1E 5",
        "1E5.5",
        "0x10",
        "12x",
        " 12x",
        "inf",
        "nan",
        "\t12",
        "12\t",
        std::string("1\0", 2),
        rtl::toAnsi("１２"),
        rtl::toAnsi("入力ミス"),
        rtl::toAnsi("1２"),
    });
}

TEST(TextToNumber, MessageHoldsTheWholeTextAsData)
{
    const struct {
        std::string text;
        const char *message;
    } cases[] = {
        {"1,5", "'1,5' は浮動小数点数ではありません"},
        {" 12x", "' 12x' は浮動小数点数ではありません"},
        {"", "'' は浮動小数点数ではありません"},
        {"%s%n", "'%s%n' は浮動小数点数ではありません"},
        {"1E-5000 ", "'1E-5000 ' は浮動小数点数ではありません"},
        {"入力ミス", "'入力ミス' は浮動小数点数ではありません"},
    };
    for (const auto &c : cases) {
        // Converted to the ANSI code page so the Japanese cases compare byte for byte with the
        // message.
        const rtl::AnsiString text = rtl::toAnsi(c.text);
        try {
            calc::textToNumber(text, '.');
            ADD_FAILURE() << "no error for '" << c.text << "'";
        } catch (const rtl::EConvertError &error) {
            // The message quotes the text unchanged, trailing space and printf-style directives
            // included, so the text is inserted and never used as a format.
            EXPECT_EQ(error.Message(), rtl::toAnsi(c.message)) << "'" << c.text << "'";
        }
    }
}

} // namespace
