#include "rtl/ansi_string.h"

#include <gtest/gtest.h>

#include <string>

using rtl::toAnsi;
using rtl::toUtf16;
using rtl::toUtf8;

TEST(AnsiString, RoundTripsJapaneseText)
{
    // 入力ミス as the program stores it.
    const std::string utf8 = "入力ミス";
    const std::string sjis = "\x93\xfc\x97\xcd\x83\x7e\x83\x58";
    EXPECT_EQ(toAnsi(utf8), sjis);
    EXPECT_EQ(toUtf8(sjis), utf8);
    for (const char *text : {"", "12.5", "ＭＳ Ｐゴシック", "ｱｲｳ half-width kana", "表示"})
        EXPECT_EQ(toUtf8(toAnsi(text)), text) << text;
}

TEST(AnsiString, UsesTheWindowsMapping)
{
    // 0x5C is the backslash, not the yen sign; the wave dash and minus are the Windows ones.
    EXPECT_EQ(toAnsi("\\"), "\\");
    EXPECT_EQ(toUtf8("\\~"), "\\~");
    EXPECT_EQ(toAnsi("～"), "\x81\x60"); // U+FF5E
    EXPECT_EQ(toAnsi("－"), "\x81\x7c"); // U+FF0D
    // 表 has 0x5C as its trail byte.
    EXPECT_EQ(toAnsi("表"), "\x95\x5c");
}

TEST(AnsiString, UnrepresentableCharactersBecomeQuestionMarks)
{
    EXPECT_EQ(toAnsi("a€b"), "a?b"); // no euro sign in the code page
    EXPECT_EQ(toAnsi("😀"), "?");     // one character, one "?"
    EXPECT_EQ(toAnsi("x\xff"
                     "y"),
              "x?y"); // not UTF-8 at all
    EXPECT_EQ(toAnsi("é1"), "?1");
}

TEST(AnsiString, Utf16OfTheCodePage)
{
    struct Case {
        std::string ansi;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"12.5", u"12.5"},
        {"\x5C", u"\\"}, // the backslash, not the yen sign
        {"\x93\xFC\x97\xCD\x83\x7E\x83\x58", u"入力ミス"},
        {"\xB1", u"ｱ"}, // a single-byte katakana
    };
    for (const Case &c : cases) {
        EXPECT_EQ(toUtf16(c.ansi), c.utf16);
        EXPECT_EQ(toAnsi(c.utf16), c.ansi);
    }
    EXPECT_EQ(toAnsi(u"a\u20ACb"), "a?b");
    EXPECT_EQ(toAnsi(u"\U0001F600"), "?");
    const std::u16string loneHigh(1, char16_t(0xD800)), loneLow(1, char16_t(0xDC00));
    EXPECT_EQ(toAnsi(loneHigh + u"1" + loneLow), "?1?");
    // Bytes with no mapping: an unassigned double-byte code, a lead byte that ends the text.
    EXPECT_EQ(toUtf16("1\x85\x40"
                      "2\x95"),
              u"1\uFFFD2\uFFFD");
}

TEST(AnsiString, LowerCaseLeavesTrailBytesAlone)
{
    EXPECT_EQ(rtl::ansiLowerCase("MyCALC"), "mycalc");
    // ＡＢ full-width capitals become ａｂ; 0x95 0x5C (表) and a trail byte 0x41 stay.
    EXPECT_EQ(toUtf8(rtl::ansiLowerCase(toAnsi("ＡＢ表"))), "ａｂ表");
    EXPECT_EQ(rtl::ansiLowerCase("\x83\x41"), "\x83\x41"); // ア: trail byte "A"
    EXPECT_EQ(toUtf8(rtl::ansiLowerCase(toAnsi("ΑΩЁЯ"))), "αωёя");
}

TEST(AnsiString, CharacterLength)
{
    struct Case {
        std::string text;
        size_t length;
    } cases[] = {
        {"a", 1},
        {"\\", 1},
        {"\x7f", 1},
        {"\x80", 1},     // not a lead byte
        {"\xa0\x41", 1}, // nor is 0xA0, nor a half-width katakana byte
        {"\xdf\x41", 1},
        {"\x81\x40", 2}, // the first and last lead bytes of each range
        {"\x9f\x40", 2},
        {"\xe0\x40", 2},
        {"\xfc\x40", 2},
        {"\xfd\x40", 1},
        {"\x95\x5c"
         "a",
         2},             // 表: the trail byte is the backslash byte
        {"\x82\x2e", 2}, // a trail byte that looks like "."
        {"\x95", 1},     // a lead byte that ends the text stands alone
    };
    for (const auto &c : cases)
        EXPECT_EQ(rtl::characterLength(c.text), c.length) << testing::PrintToString(c.text);
}
