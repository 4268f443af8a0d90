// The show command from its text or number: 3 maximised, 7 minimised, anything else normal.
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

TEST(ShowCommand, FromNumber)
{
    using forms::ShowCommand;
    EXPECT_EQ(forms::showCommandFromNumber(3), ShowCommand::Maximized);
    EXPECT_EQ(forms::showCommandFromNumber(7), ShowCommand::Minimized);
    // SW_SHOWMINNOACTIVE (7) is the only minimised start; SW_MINIMIZE (6) and the rest open
    // the window normally, as SW_SHOWDEFAULT (10) does.
    for (int other : {0, 1, 2, 4, 5, 6, 8, 9, 10, 11, -3})
        EXPECT_EQ(forms::showCommandFromNumber(other), ShowCommand::Normal) << other;
}
