// What an edit box of code-page text holds of a typed or pasted text, and where its caret goes.
#include "rtl/held_text.h"

#include "rtl/ansi_string.h"

#include <gtest/gtest.h>

#include <string>

using rtl::heldByCodePage;

namespace {

std::u16string held(std::u16string_view text)
{
    return heldByCodePage(text, text.size()).text;
}

} // namespace

TEST(HeldText, HeldCharactersStay)
{
    for (const char16_t *text : {u"", u"0123456789+-*/.", u"\\", u"~", u"入力ミス",
                                 u"ＭＳ Ｐゴシック", u"ｱｲｳ", u"\uFF5E", u"\u2225", u"①"})
        EXPECT_EQ(held(text), text);
}

TEST(HeldText, EachCharacterTheCodePageLacksIsOneQuestionMark)
{
    struct Case {
        std::u16string typed, held;
    };
    const Case cases[] = {
        {u"\u00E9", u"?"},                           // é
        {u"\u20AC", u"?"},                           // €
        {u"\U0001F600", u"?"},                       // a surrogate pair is one character
        {u"\U00020B9F", u"?"},                       // 𠮟, beyond the code page
        {std::u16string(1, char16_t(0xD800)), u"?"}, // a lone high surrogate
        {std::u16string(1, char16_t(0xDC00)), u"?"}, // a lone low surrogate
        {u"1\u20AC2\U0001F6003", u"1?2?3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(held(c.typed), c.held);
}

// Characters that glibc writes as the code of a look-alike, one way only, which the box then
// shows; Windows holds none of them. Either way the box shows what its text in the code page
// reads back as.
TEST(HeldText, LookAlikesAreTheSystemsOwn)
{
    struct Case {
        std::u16string typed, onPosix;
    };
    const Case cases[] = {
        {u"\u00A5", u"\\"},     // ¥: 0x5C, the backslash
        {u"\u301C", u"\uFF5E"}, // wave dash: 0x8160, the full-width tilde
        {u"\u2016", u"\u2225"}, // double vertical line: 0x8161, ∥
        {u"\u2212", u"\uFF0D"}, // minus sign: 0x817C, the full-width hyphen-minus
    };
    for (const Case &c : cases) {
#ifdef _WIN32
        EXPECT_EQ(held(c.typed), u"?");
#else
        EXPECT_EQ(held(c.typed), c.onPosix);
#endif
        EXPECT_EQ(rtl::toUtf16(rtl::toAnsi(c.typed)), held(c.typed));
        EXPECT_EQ(held(held(c.typed)), held(c.typed));
    }
}

TEST(HeldText, TheCaretStaysAfterTheSameCharacters)
{
    struct Case {
        std::u16string typed;
        std::size_t caret;
        std::u16string held;
        std::size_t heldCaret;
    };
    const Case cases[] = {
        {u"", 0, u"", 0},
        {u"12", 1, u"12", 1},
        {u"1\u20AC表", 2, u"1?表", 2},
        {u"\U0001F6005", 2, u"?5", 1}, // a pair before the caret is one "?"
        {u"1\U0001F600\U0001F6005", 5, u"1??5", 3},
        {u"a\U0001F600b", 1, u"a?b", 1}, // the pair after the caret does not move it
        {u"\U0001F6005", 0, u"?5", 0},
        {u"\U0001F6005", 1, u"?5", 1}, // inside the pair: after it
        {u"\U0001F6005", 3, u"?5", 2}, // at the end
        {u"12", 7, u"12", 2},          // beyond the end: at the end
        {std::u16string(1, char16_t(0xD800)) + u"5", 1, u"?5", 1},
    };
    for (const Case &c : cases) {
        const rtl::HeldText result = heldByCodePage(c.typed, c.caret);
        EXPECT_EQ(result.text, c.held);
        EXPECT_EQ(result.caret, c.heldCaret) << "caret " << c.caret;
    }
}
