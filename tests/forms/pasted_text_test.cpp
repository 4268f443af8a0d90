// Of a pasted text only the first line enters the display.
#include "forms/pasted_text.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(PastedText, FirstLine)
{
    struct Case {
        std::u16string_view pasted, expected;
    };
    const Case cases[] = {
        {u"", u""},
        {u"12.5", u"12.5"},
        {u"12\r\n34", u"12"},
        {u"12\n34", u"12"},
        {u"12\r34", u"12"}, // a lone carriage return ends a line too
        {u"\r\n34", u""},   // an empty first line
        {u"12\n\r34\n", u"12"},
        {u"a b\tc\nd", u"a b\tc"}, // tabs and spaces stay
    };
    for (const Case &c : cases)
        EXPECT_EQ(forms::firstLine(c.pasted), c.expected);
}
