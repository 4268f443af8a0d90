// UTF-16 text, the window systems' own, between UTF-8 and the code page.
#include "rtl/utf16.h"

#include "rtl/ansi_string.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::u16string loneHigh(1, char16_t(0xD800));
const std::u16string loneLow(1, char16_t(0xDC00));

} // namespace

TEST(Utf16, FromUtf8)
{
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"all clear", u"all clear"},
        {"\xEF\xBC\xAD\xEF\xBC\xB3", u"ＭＳ"}, // the layout's font name
        {"\xC3\xA9", u"\u00E9"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"}, // beyond U+FFFF: a surrogate pair
        {"x\xFFy", u"x\uFFFDy"},             // a stray byte
        {"\xC0\xAF", u"\uFFFD"},             // an overlong form
        {"\xED\xA0\x80", u"\uFFFD"},         // a surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD"},     // beyond U+10FFFF
        {"\xE8\xA1", u"\uFFFD\uFFFD"},       // cut short: each byte alone
    };
    for (const Case &c : cases)
        EXPECT_EQ(rtl::utf16FromUtf8(c.utf8), c.utf16) << testing::PrintToString(c.utf8);
}

TEST(Utf16, IntoUtf8)
{
    struct Case {
        std::u16string utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {u"", ""},
        {u"12.5", "12.5"},
        {u"表示", "\xE8\xA1\xA8\xE7\xA4\xBA"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {loneHigh + u"1", "\xEF\xBF\xBD"
                          "1"},
        {u"1" + loneLow, "1\xEF\xBF\xBD"},
        {loneLow + loneHigh, "\xEF\xBF\xBD\xEF\xBF\xBD"}, // the wrong order is no pair
    };
    for (const Case &c : cases)
        EXPECT_EQ(rtl::utf8FromUtf16(c.utf16), c.utf8) << testing::PrintToString(c.utf8);
}

TEST(Utf16, CharacterLength)
{
    EXPECT_EQ(rtl::utf16CharacterLength(u"a"), 1u);
    EXPECT_EQ(rtl::utf16CharacterLength(u"\U0001F600"), 2u);
    EXPECT_EQ(rtl::utf16CharacterLength(loneHigh), 1u);
    EXPECT_EQ(rtl::utf16CharacterLength(loneHigh + u"a"), 1u);
    EXPECT_EQ(rtl::utf16CharacterLength(loneLow + loneHigh), 1u);
}
