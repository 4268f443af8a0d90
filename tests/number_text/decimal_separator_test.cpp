/*
 * Runs the formatters and the reader with separators other than the point: the comma, and other
 * single visible ASCII bytes. It also checks rtl::decimalSeparatorFromSetting, which turns a
 * setting string into the byte to use. The reader accepts only the separator it is given, so a
 * point becomes an error while the comma is in force.
 */
#include "calc/number_text.h"
#include "long_double_extended.h"
#include "rtl/decimal_separator_setting.h"
#include "rtl/exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(CommaSeparator, FormatsWriteIt)
{
    EXPECT_EQ(calc::formatGeneral(0.5, ','), "0,5");
    EXPECT_EQ(calc::formatGeneral(-10.0 / 3, ','), "-3,33333333333333");
    EXPECT_EQ(calc::formatGeneral(1.5e20, ','), "1,5E20");
    EXPECT_EQ(calc::formatGeneral(0.00001234, ','), "1,234E-5");
    EXPECT_EQ(calc::formatGeneral(15, ','), "15");
    EXPECT_EQ(calc::formatPattern(99.5, ','), "99,5");
    EXPECT_EQ(calc::formatPattern(rtl::Extended(0.3) - rtl::Extended(0.1), ','), "0,2");
    EXPECT_EQ(calc::formatPattern(6e-8, ','), "0,0000001");
    EXPECT_EQ(calc::formatPattern(toExtended(-1.5e19L), ','), "-1,5E19");
}

TEST(CommaSeparator, ReaderTakesOnlyIt)
{
    // A lone separator, a trailing separator and an exponent letter with no digits all read. The
    // long case lies just above 1 + 2^-53, the tie between 1 and the next double, so it rounds up.
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"0,5", 0.5},
        {"-1,5", -1.5},
        {",5", 0.5},
        {"1,5E3", 1500},
        {"12,", 12},
        {" 1,25 ", 1.25},
        {"1,000", 1},
        {",", 0},
        {"1,5e", 1.5},
        {"1,0000000000000001110223024625156540423631668090820312500001", 1.0000000000000002},
        {"2,5E-3", 0.0025},
        {"1,1E-500", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(calc::textToNumber(c.text, ','), c.value) << c.text;
    // "-," reads as negative zero, which compares equal to zero, hence the signbit check.
    EXPECT_TRUE(std::signbit(calc::textToNumber("-,", ',')));
    // Point, doubled and mixed separators are refused.
    for (const char *text : {"1.5", ".", "0.5", "1,5.", "1.5,", "1,,5"})
        EXPECT_THROW(calc::textToNumber(text, ','), rtl::EConvertError) << text;
    // 1,1E4932 still fits an extended but not a double, so it overflows. 1,2E4932 fits neither and
    // is read as no number, the same split as with the point.
    EXPECT_THROW(calc::textToNumber("1,1E4932", ','), rtl::EOverflow);
    EXPECT_THROW(calc::textToNumber("1,2E4932", ','), rtl::EConvertError);
}

TEST(CommaSeparator, ReadsBackWhatTheFormatsWrite)
{
    // Each of these values reads back exactly from its general-format text.
    for (double value : {0.5, -2.75, 1e-300, 1.5e300, 0.00001234, 123456789012.5})
        EXPECT_EQ(calc::textToNumber(calc::formatGeneral(value, ','), ','), value) << value;
    EXPECT_EQ(calc::textToNumber(calc::formatPattern(-2.75, ','), ','), -2.75);
}

// Any visible ASCII byte serves, as the settings rule allows: the texts are the same but for it.
TEST(OtherSeparators, FormatsAndReaderTakeTheByteGiven)
{
    for (const char separator : {'\'', '/', '_'}) {
        const std::string expected = std::string("-3") + separator + "33333333333333";
        EXPECT_EQ(calc::formatGeneral(-10.0 / 3, separator), expected);
        EXPECT_EQ(calc::textToNumber(expected, separator), -3.33333333333333);
        EXPECT_EQ(calc::formatPattern(99.5, separator), std::string("99") + separator + "5");
    }
}

// Only a setting of exactly one byte from '!' to '~' is taken. Null, empty, space, tab, DEL, two
// bytes and any byte above 0x7F all give the point.
TEST(DecimalSeparatorSetting, OneVisibleAsciiByteOrPoint)
{
    const struct {
        const char *setting;
        char separator;
    } cases[] = {
        {",", ','},     {".", '.'},        {"'", '\''},   {"~", '~'},    {"!", '!'},
        {nullptr, '.'}, {"", '.'},         {" ", '.'},    {"\t", '.'},   {"\x7f", '.'},
        {",,", '.'},    {"\xd9\xab", '.'}, {"\x81", '.'}, {"\xa5", '.'},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rtl::decimalSeparatorFromSetting(c.setting), c.separator)
            << (c.setting ? c.setting : "(none)");
}

} // namespace
