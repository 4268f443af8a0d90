// The display's text is code page 932 whatever the system's ANSI code page: the conversions
// to and from the controls' wide text, and what the code page holds.
#include "forms/win32/code_page_text.h"

#include <gtest/gtest.h>

#include <string>

using forms::win32::heldByCodePage;
using forms::win32::toAnsi;
using forms::win32::toWide;

TEST(CodePageText, HeldCharactersStay)
{
    for (const wchar_t *text : {L"", L"0123456789+-*/.", L"\\", L"~", L"入力ミス",
                                L"ＭＳ Ｐゴシック", L"ｱｲｳ", L"\uFF5E", L"\u2225", L"①"})
        EXPECT_EQ(heldByCodePage(text), text);
}

TEST(CodePageText, EachCharacterTheCodePageLacksIsOneQuestionMark)
{
    struct Case {
        std::wstring typed, held;
    };
    const Case cases[] = {
        {L"\u00E9", L"?"},     // é
        {L"\u20AC", L"?"},     // €
        {L"\u00A5", L"?"},     // ¥: not the backslash it would approximate
        {L"\u301C", L"?"},     // wave dash: the code page has only the full-width tilde
        {L"\u2016", L"?"},     // double vertical line, approximated by ∥ elsewhere
        {L"\U0001F600", L"?"}, // a surrogate pair is one character
        {L"\U00020B9F", L"?"}, // 𠮟, beyond the code page
        {std::wstring(1, wchar_t(0xD800)), L"?"}, // a lone high surrogate
        {std::wstring(1, wchar_t(0xDC00)), L"?"}, // a lone low surrogate
        {L"1\u20AC2\U0001F6003", L"1?2?3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(heldByCodePage(c.typed), c.held);
}

TEST(CodePageText, BytesOfCodePage932)
{
    struct Case {
        std::string ansi;
        std::wstring wide;
    };
    const Case cases[] = {
        {"", L""},
        {"12.5", L"12.5"},
        {"\x5C", L"\\"}, // the backslash, not the yen sign
        {"\x93\xFC\x97\xCD\x83\x7E\x83\x58", L"入力ミス"},
        {"\xB1", L"ｱ"}, // a single-byte katakana
    };
    for (const Case &c : cases) {
        EXPECT_EQ(toWide(c.ansi), c.wide);
        EXPECT_EQ(toAnsi(c.wide), c.ansi);
    }
    EXPECT_EQ(toAnsi(L"a\u20ACb"), "a?b");
    EXPECT_EQ(toAnsi(L"\U0001F600"), "?");
}

TEST(CodePageText, Utf8OfTheLayout)
{
    EXPECT_EQ(forms::win32::wideFromUtf8("\xEF\xBC\xAD\xEF\xBC\xB3"), L"ＭＳ");
    EXPECT_EQ(forms::win32::wideFromUtf8("all clear"), L"all clear");
    EXPECT_EQ(forms::win32::wideFromUtf8(""), L"");
}
