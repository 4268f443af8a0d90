#include "show_command.h"

#include <charconv>
#include <cstdlib>

namespace forms {

ShowCommand showCommandFromText(std::optional<std::string_view> value)
{
    if (!value)
        return ShowCommand::Normal;
    int number = 0;
    auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
    if (error != std::errc() || end != value->data() + value->size())
        return ShowCommand::Normal;
    switch (number) {
    case 3:
        return ShowCommand::Maximized;
    case 7:
        return ShowCommand::Minimized;
    default:
        return ShowCommand::Normal;
    }
}

ShowCommand showCommandFromEnvironment()
{
    const char *value = std::getenv("DENTAKU_SHOWCMD");
    return showCommandFromText(value ? std::optional<std::string_view>(value) : std::nullopt);
}

} // namespace forms
