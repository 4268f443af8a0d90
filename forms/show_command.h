#pragma once

#include <optional>
#include <string_view>

namespace forms {

// How the main window first appears. Linux passes no show command at start, so the stand-in
// is the environment variable DENTAKU_SHOWCMD, with the Windows values: 3 maximised,
// 7 minimised; any other value, or none, leaves the window at its stored place and size.
enum class ShowCommand {
    Normal,
    Maximized,
    Minimized,
};

ShowCommand showCommandFromText(std::optional<std::string_view> value);
ShowCommand showCommandFromEnvironment();

} // namespace forms
