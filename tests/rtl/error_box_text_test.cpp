#include "rtl/error_box_text.h"
#include "rtl/exceptions.h"

#include <gtest/gtest.h>

TEST(ErrorBoxText, PointRule)
{
    struct Case {
        std::string message, shown;
    } cases[] = {
        {"abc", "abc."},
        {"abc.", "abc."},
        {"abc-", "abc-"},
        {"a/b", "a/b."},
        {"", ""},
        {"1,", "1,"},
        {"x ", "x "},
        {"wow!", "wow!"},
        {"(a)", "(a)"},
        {"9", "9."},
        {"\x01", "\x01"},
        {"z/", "z/."},
        {rtl::messages::overflow, std::string(rtl::messages::overflow) + "."},
        // A double-byte character gets the point even when its trail byte looks like ".".
        {"\x82\x2e", "\x82\x2e."},
        // ソ ends in 0x5C, above ".", and is double-byte either way.
        {"\x83\x5c", "\x83\x5c."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rtl::errorBoxText(c.message), c.shown) << c.message;
}
