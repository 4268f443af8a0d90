#pragma once

#include <optional>
#include <string_view>

namespace forms {

// How the main window first appears, by the Windows values of the show command: 3 maximised,
// 7 minimised; any other value, or none, leaves the window at its stored place and size. Windows
// hands the program its show command at start; on Linux the stand-in is the environment
// variable DENTAKU_SHOWCMD, which the start-up code reads once.
enum class ShowCommand {
    Normal,
    Maximized,
    Minimized,
};

ShowCommand showCommandFromText(std::optional<std::string_view> value);
ShowCommand showCommandFromNumber(int value);

} // namespace forms
