// The show command from its text: 3 maximised, 7 minimised, anything else normal.
#include "forms/show_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

TEST(ShowCommand, FromText)
{
    using forms::ShowCommand;
    EXPECT_EQ(forms::showCommandFromText(std::nullopt), ShowCommand::Normal);
    EXPECT_EQ(forms::showCommandFromText("3"), ShowCommand::Maximized);
    EXPECT_EQ(forms::showCommandFromText("7"), ShowCommand::Minimized);
    for (std::string_view other : {"1", "10", "0", "", "3x", " 3", "-3", "abc", "07x"})
        EXPECT_EQ(forms::showCommandFromText(other), ShowCommand::Normal) << "'" << other << "'";
}
