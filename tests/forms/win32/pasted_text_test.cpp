// Of a pasted text only the first line enters the display.
#include "forms/win32/pasted_text.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(PastedText, FirstLine)
{
    struct Case {
        std::wstring_view pasted, expected;
    };
    const Case cases[] = {
        {L"", L""},
        {L"12.5", L"12.5"},
        {L"12\r\n34", L"12"},
        {L"12\n34", L"12"},
        {L"12\r34", L"12"}, // a lone carriage return ends a line too
        {L"\r\n34", L""},   // an empty first line
        {L"12\n\r34\n", L"12"},
        {L"a b\tc\nd", L"a b\tc"}, // tabs and spaces stay
    };
    for (const Case &c : cases)
        EXPECT_EQ(forms::win32::firstLine(c.pasted), c.expected);
}
